<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The course in the order of its lessons: what the examples and solutions of a lesson use,
// read from their tokens, held against curriculum.php, the lesson that teaches each construct.
// A lesson may use what a later lesson teaches only when its prose says so in a line of its
// own: "Önden bir not: <the construct's name> (N. derste) <what it does>".

declare(strict_types=1);

require_once __DIR__ . '/lessons.php';

const FORWARD_NOTE = 'Önden bir not: ';

/**
 * The features an example's code shows, each with the line it is first seen on. A feature is
 * a token's name (T_FOREACH), a single-character token ("char:?"), a function called by name
 * ("call:preg_match", lower case), a class made with new ("new:pdo"), a method called
 * ("method:prepare"), a variable ("var:$_SESSION"), or one of the shapes below that a token
 * alone does not tell: "function-declaration", "closure", "closure-use", "default-argument",
 * "parameter-type", "return-type", "nullable-type", "union-type", "mixed-type",
 * "array-literal", "index", "interpolation", "static-variable", "while-loop", "regex-lookaround".
 *
 * @return array<string, int> feature => line
 */
function features(string $code): array
{
    $tokens = array_values(array_filter(PhpToken::tokenize($code),
        fn (PhpToken $t) => !$t->isIgnorable()));
    $seen = [];
    $add = function (string $feature, int $line) use (&$seen): void {
        $seen[$feature] ??= $line;
    };
    $count = count($tokens);
    // One entry per open "{": whether it is a do loop's body.
    $braces = [];
    $lastClosedDo = false;
    $inString = false;
    // Parameter lists being read: paren depth at which each opened.
    $params = null;
    $parenDepth = 0;
    $afterParams = false;
    for ($i = 0; $i < $count; ++$i) {
        $t = $tokens[$i];
        $prev = $tokens[$i - 1] ?? null;
        $next = $tokens[$i + 1] ?? null;
        $line = $t->line;
        if ($t->is(T_INLINE_HTML)) {
            continue;
        }
        if ($t->id < 256) {
            $add("char:{$t->text}", $line);
        } else {
            $add(token_name($t->id), $line);
        }
        if ($t->is('"') || $t->is('`')) {
            $inString = !$inString;
        } elseif ($t->is(T_START_HEREDOC)) {
            $inString = true;
        } elseif ($t->is(T_END_HEREDOC)) {
            $inString = false;
        }
        if ($inString && $t->is([T_VARIABLE, T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES])) {
            $add('interpolation', $line);
        }
        if ($t->is(T_VARIABLE)) {
            $add("var:{$t->text}", $line);
            if ($prev !== null && $prev->is(T_STATIC)) {
                $add('static-variable', $line);
            }
        }
        if ($t->is('{')) {
            $braces[] = $prev !== null && $prev->is(T_DO);
        } elseif ($t->is('}')) {
            $lastClosedDo = array_pop($braces) ?? false;
        }
        if ($t->is(T_WHILE) && !($prev !== null && $prev->is('}') && $lastClosedDo)
            && !($prev !== null && $prev->is(';') && doBodyEndsAt($tokens, $i))) {
            $add('while-loop', $line);
        }
        if ($t->is(T_FUNCTION)) {
            $n = $next !== null && $next->is('&') ? ($tokens[$i + 2] ?? null) : $next;
            $add($n !== null && $n->is('(') ? 'closure' : 'function-declaration', $line);
        }
        if ($t->is([T_FUNCTION, T_FN])) {
            // The parameter list that follows.
            for ($j = $i + 1; $j < $count && !$tokens[$j]->is('('); ++$j) {
            }
            $params = $parenDepth;
            $i = $j - 1;
            continue;
        }
        if ($t->is(['(', '[', '{', T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES])) {
            ++$parenDepth;
        } elseif ($t->is([')', ']', '}'])) {
            --$parenDepth;
            if ($params !== null && $parenDepth === $params && $t->is(')')) {
                $params = null;
                $afterParams = true;
                continue;
            }
        }
        $inParams = $params !== null && $parenDepth === $params + 1;
        if ($inParams) {
            if ($t->is('=')) {
                $add('default-argument', $line);
            } elseif ($t->is([T_STRING, T_ARRAY, T_CALLABLE, T_NAME_QUALIFIED,
                T_NAME_FULLY_QUALIFIED]) && $next !== null
                && $next->is([T_VARIABLE, '|', T_ELLIPSIS, '&', T_AMPERSAND_FOLLOWED_BY_VAR_OR_VARARG,
                    T_AMPERSAND_NOT_FOLLOWED_BY_VAR_OR_VARARG])) {
                $add('parameter-type', $line);
            }
        }
        if ($afterParams) {
            if ($t->is(':')) {
                $add('return-type', $line);
            } elseif (!$t->is(T_USE)) {
                $afterParams = false;
            } else {
                $add('closure-use', $line);
            }
        }
        if ($inParams || $afterParams) {
            if ($t->is('?') && $next !== null && $next->is([T_STRING, T_ARRAY, T_CALLABLE])) {
                $add('nullable-type', $line);
            } elseif ($t->is('|')) {
                $add('union-type', $line);
            } elseif ($t->is(T_STRING) && strtolower($t->text) === 'mixed') {
                $add('mixed-type', $line);
            }
        }
        if ($t->is([T_STRING, T_NAME_QUALIFIED, T_NAME_FULLY_QUALIFIED]) && $next !== null
            && $next->is('(')) {
            $name = strtolower(ltrim($t->text, '\\'));
            if ($prev !== null && $prev->is([T_OBJECT_OPERATOR, T_NULLSAFE_OBJECT_OPERATOR])) {
                $add("method:$name", $line);
            } elseif ($prev !== null && $prev->is(T_NEW)) {
                $add("new:$name", $line);
            } elseif (!($prev !== null && $prev->is([T_FUNCTION, T_DOUBLE_COLON, T_CONST]))) {
                $add("call:$name", $line);
            }
        } elseif ($t->is([T_STRING, T_NAME_QUALIFIED, T_NAME_FULLY_QUALIFIED]) && $prev !== null
            && $prev->is(T_NEW)) {
            $add('new:' . strtolower(ltrim($t->text, '\\')), $line);
        }
        if ($t->is('[')) {
            $indexes = $prev !== null && $prev->is([T_VARIABLE, ']', ')', '}', T_STRING,
                T_CONSTANT_ENCAPSED_STRING]);
            $add($indexes ? 'index' : 'array-literal', $line);
        } elseif ($t->is(T_ARRAY) && $next !== null && $next->is('(')) {
            $add('array-literal', $line);
        }
        if ($t->is([T_CONSTANT_ENCAPSED_STRING, T_ENCAPSED_AND_WHITESPACE])
            && preg_match('/\(\?<?[=!]/', $t->text) && preg_match('/\bpreg_\w+\s*\(/', $code)) {
            $add('regex-lookaround', $line);
        }
    }
    return $seen;
}

/** Whether the `while` at $i closes a do loop whose body is a single statement. */
function doBodyEndsAt(array $tokens, int $i): bool
{
    for ($j = $i - 1, $depth = 0; $j >= 0; --$j) {
        $t = $tokens[$j];
        if ($t->is([')', ']', '}'])) {
            ++$depth;
        } elseif ($t->is(['(', '[', '{'])) {
            --$depth;
        } elseif ($depth === 0 && $t->is(T_DO)) {
            return true;
        } elseif ($depth === 0 && $t->is([';']) && $j !== $i - 1) {
            return false;
        }
    }
    return false;
}

/** @return list<array{id: string, name: string, lesson: int, uses: list<string>}> */
function curriculum(): array
{
    static $table = null;
    return $table ??= require __DIR__ . '/curriculum.php';
}

/**
 * The constructs the PHP examples of a lesson use that a later lesson teaches, without a
 * forward note: each with the example's number and the line in it. $table stands in for
 * curriculum.php.
 *
 * @return list<string>
 */
function orderProblems(string $text, int $lesson, ?array $table = null): array
{
    $notes = [];
    foreach (proseLines($text) as $line) {
        if (str_starts_with($line, FORWARD_NOTE)) {
            $notes[] = mb_strtolower($line);
        }
    }
    $problems = [];
    foreach (examples($text) as $k => $e) {
        if (!isPhp($e['code'])) {
            continue;
        }
        $used = features($e['code']);
        foreach ($table ?? curriculum() as $row) {
            if ($row['lesson'] !== null && $row['lesson'] <= $lesson) {
                continue;
            }
            $where = null;
            foreach ($row['uses'] as $f) {
                if (isset($used[$f]) && ($where === null || $used[$f] < $where)) {
                    $where = $used[$f];
                }
            }
            if ($where === null || forwardNoted($notes, $row)) {
                continue;
            }
            $problems[] = 'example ' . ($k + 1) . " line $where uses {$row['name']}, " . ($row['lesson'] === null
                ? 'which no lesson teaches'
                : "taught in lesson {$row['lesson']} (or write \"" . FORWARD_NOTE . "{$row['name']} "
                    . "({$row['lesson']}. derste) ...\")");
        }
    }
    return $problems;
}

/** @param list<string> $notes the lesson's forward notes, in lower case */
function forwardNoted(array $notes, array $row): bool
{
    foreach ($notes as $note) {
        $name = mb_strtolower($row['name']);
        $where = '/\(?(?<!\d)' . $row['lesson'] . '\. derste\)?/u';
        if ($row['lesson'] === null || !str_contains($note, $name) || !preg_match($where, $note)) {
            continue;
        }
        // The note says what the construct does, in a few words of its own.
        $rest = preg_replace($where, '', str_replace($name, '', substr($note, strlen(FORWARD_NOTE))));
        if (wordCount($rest) >= 3) {
            return true;
        }
    }
    return false;
}
