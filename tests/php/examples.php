<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// What the course test knows about a lesson's examples: where they are, which files they are
// made of, which comments in them are claims, and how to run them. The conventions are the
// course's own; README.md in this folder describes them for a lesson's author.

declare(strict_types=1);

const TIME_LIMIT_SECONDS = 10;
// Concurrent runs share the machine with each other; each gets longer.
const CONCURRENT_TIME_LIMIT_SECONDS = 60;
const CONCURRENT_RUNS = 50;
const CONCURRENT_NOTE = '(aynı anda 50 kez çalıştırılabilir)';
// A note saying why an example's output changes from one run to the next.
const VARYING_NOTE = '// (her çalıştırmada';
// An example that reads the clock, or logs (a log line carries the time it was written), is run
// again only once the clock has moved on, so that printing the time shows as a difference every
// time, not only when a second happens to pass.
const CLOCK_CALL = '/\b(?:time|microtime|hrtime|date|gmdate|idate|getdate|localtime|strtotime|mktime'
    . '|gmmktime|date_create|date_create_immutable|error_log)\s*\('
    . '|\bnew\s+\\\\?DateTime(?:Immutable)?\b/i';
const EXIT_NOTE = '/\(çıkış kodu (\d+)\)/u';
// A claim that differs between the two PHP versions the course teaches.
const VERSION_CLAIM = '/^PHP 8\.2: (.*?) \| PHP 8\.4: (.*)$/s';
const NEED_LINE = '/^Bu örnek tek başına çalışmaz: (.+)$/mu';
// Lines that end an example and start prose again.
const SECTION_HEADINGS = ['Açıklama', 'Sık yapılan hata', 'Alıştırma'];

function lessonText(string $path): string
{
    $bytes = file_get_contents($path);
    if ($bytes === false) {
        throw new RuntimeException("cannot read $path");
    }
    $text = iconv('WINDOWS-1254', 'UTF-8', $bytes);
    if ($text === false) {
        throw new RuntimeException("$path is not Windows-1254 text");
    }
    return str_replace(["\r\n", "\r"], "\n", $text);
}

/**
 * Every "Örnek...:" heading starts an example that runs to the next such heading, to a line
 * that is exactly one of the section headings SECTION_HEADINGS (so prose can go on after an
 * example), or to the end of the lesson. A line "Bu örnek tek başına çalışmaz: ..." belongs
 * to the first example after it.
 *
 * @return list<array{heading: string, need: ?string, code: string, start: int, end: int}>
 *   start and end are byte offsets of the heading line and of the example's end
 */
function examples(string $text): array
{
    $sections = implode('|', array_map(fn ($h) => preg_quote($h, '/'), SECTION_HEADINGS));
    preg_match_all("/^(?:Örnek[^\n]*:|(?:$sections))[ \t]*(?:\n|\z)/mu", $text, $m,
        PREG_OFFSET_CAPTURE);
    $found = [];
    $from = 0;
    foreach ($m[0] as $i => [$heading, $start]) {
        $end = $m[0][$i + 1][1] ?? strlen($text);
        if (!str_starts_with($heading, 'Örnek')) {
            continue;
        }
        $before = substr($text, $from, $start - $from);
        $found[] = [
            'heading' => trim($heading),
            'need' => preg_match(NEED_LINE, $before, $n) ? trim($n[1]) : null,
            'code' => substr($text, $start + strlen($heading), $end - $start - strlen($heading)),
            'start' => $start,
            'end' => $end,
        ];
        $from = $end;
    }
    return $found;
}

function isPhp(string $code): bool
{
    return str_starts_with(ltrim($code), '<') && str_contains($code, '<?php');
}

/**
 * An example is one file, or several: each file of several starts with a line "<?php" and
 * the comment line "// name.php" under it, and runs to the next such start. The last file is
 * the one run; the others are saved next to it. A single file named that way keeps its name.
 *
 * @return array<string, string> file name => contents, the file to run last
 */
function exampleFiles(string $code): array
{
    $starts = preg_match_all('~^<\?php\n// ([A-Za-z0-9_-]+\.php)[ \t]*$~m', $code, $m,
        PREG_OFFSET_CAPTURE);
    // A page that stands before the first named file (the form that posts to it) is a file of
    // its own, as the learner saves it: its output is not the script's.
    $page = $starts > 0 ? substr($code, 0, $m[0][0][1]) : '';
    if (trim($page) !== '' && !str_contains($page, '<?')) {
        $name = preg_match('~^\s*<!-- ([A-Za-z0-9_-]+\.html?) -->~', $page, $p) ? $p[1] : 'sayfa.html';
        return [$name => rtrim($page) . "\n"] + exampleFiles(substr($code, $m[0][0][1]));
    }
    if ($starts < 2) {
        return [($starts === 1 ? $m[1][0][0] : 'ornek.php') => $code];
    }
    $files = [];
    for ($i = 0; $i < $starts; ++$i) {
        // Whatever else stands before the first file belongs to it.
        $start = $i === 0 ? 0 : $m[0][$i][1];
        $end = $m[0][$i + 1][1] ?? strlen($code);
        $name = $m[1][$i][0];
        if (isset($files[$name])) {
            throw new RuntimeException("the example has two files named $name");
        }
        $files[$name] = rtrim(substr($code, $start, $end - $start)) . "\n";
    }
    return $files;
}

/**
 * The claims of one file: the `//` comment that follows a statement's `;` on the same line.
 * An assignment's comment claims the value assigned, written as a PHP literal with strings in
 * double quotes ("cay", 42, 3.75, true, null, [1, 2]); any other statement's comment claims
 * what the statement prints, every time it runs, with each run of white space read as one
 * space. A comment wholly in parentheses is a note and claims nothing, and so is a part in
 * parentheses that ends a claim: `// 7 (yuvarlamaz)` claims 7. Statements that cannot be
 * wrapped (return, break, declarations) carry notes only.
 *
 * @return array{code: string, claims: array<int, array{kind: string, text: string}>}
 *   the instrumented code (same lines) and the claims by line
 */
function instrument(string $code, int $versionId = PHP_VERSION_ID): array
{
    $tokens = PhpToken::tokenize($code);
    $count = count($tokens);
    $insertBefore = [];   // token index => text
    $replace = [];        // token index => text (the statement's ";")
    $claims = [];

    // One frame per brace level: the statement being read in it, and its ( [ depth.
    $frame = ['start' => null, 'parens' => 0, 'header' => null, 'label' => false];
    $frames = [];
    $declarations = [T_FUNCTION, T_CLASS, T_INTERFACE, T_TRAIT, T_ENUM, T_ABSTRACT, T_FINAL,
        T_READONLY, T_PUBLIC, T_PRIVATE, T_PROTECTED, T_STATIC, T_NAMESPACE, T_DECLARE];
    $skipWords = [T_RETURN, T_BREAK, T_CONTINUE, T_GLOBAL, T_STATIC, T_CONST, T_USE,
        T_NAMESPACE, T_PUBLIC, T_PRIVATE, T_PROTECTED, T_VAR, T_READONLY, T_ABSTRACT,
        T_FINAL, T_FUNCTION, T_THROW, T_GOTO, T_UNSET, T_HALT_COMPILER, T_EXIT, T_YIELD];
    $assignOps = ['=', T_PLUS_EQUAL, T_MINUS_EQUAL, T_MUL_EQUAL, T_DIV_EQUAL, T_CONCAT_EQUAL,
        T_MOD_EQUAL, T_AND_EQUAL, T_OR_EQUAL, T_XOR_EQUAL, T_SL_EQUAL, T_SR_EQUAL, T_POW_EQUAL,
        T_COALESCE_EQUAL];

    for ($i = 0; $i < $count; ++$i) {
        $t = $tokens[$i];
        if ($t->isIgnorable() || $t->is(T_INLINE_HTML)) {
            continue;
        }
        if ($t->is(['{', T_CURLY_OPEN, T_DOLLAR_OPEN_CURLY_BRACES])) {
            $frames[] = $frame;
            $frame = ['start' => null, 'parens' => 0, 'header' => null, 'label' => false];
            continue;
        }
        if ($t->is('}')) {
            $frame = array_pop($frames) ?? $frame;
            // The end of a block statement (if, function, class) ends the statement; a
            // closure's or a match's brace inside an expression does not.
            if ($frame['start'] !== null && $frame['parens'] === 0
                && $tokens[$frame['start']]->is($declarations)) {
                $frame['start'] = null;
            }
            continue;
        }
        if ($t->is([T_OPEN_TAG, T_CLOSE_TAG, T_OPEN_TAG_WITH_ECHO])) {
            $frame = ['start' => null, 'parens' => 0, 'header' => null, 'label' => false];
            continue;
        }
        if ($frame['header'] !== null) {
            // A control header "(...)": the statement it governs starts after it.
            if ($t->is(['(', '['])) {
                ++$frame['header'];
            } elseif ($t->is([')', ']']) && --$frame['header'] === 0) {
                $frame['header'] = null;
            }
            continue;
        }
        if ($frame['start'] === null) {
            if ($t->is([T_IF, T_ELSEIF, T_WHILE, T_FOR, T_FOREACH, T_SWITCH, T_DECLARE, T_CATCH])) {
                $frame['header'] = 0;
                continue;
            }
            if ($t->is([T_ELSE, T_DO, T_TRY, T_FINALLY])) {
                continue;
            }
            if ($t->is(';')) {
                $frame['label'] = false;
                continue;
            }
            if ($t->is([T_CASE, T_DEFAULT])) {
                $frame['label'] = true;
                continue;
            }
            if ($t->is(':')) {
                $frame['label'] = false;   // after a case label, or "if (...):", "else:"
                continue;
            }
            if ($frame['label']) {
                continue;
            }
            $frame['start'] = $i;
        }
        if ($t->is(['(', '['])) {
            ++$frame['parens'];
            continue;
        }
        if ($t->is([')', ']'])) {
            --$frame['parens'];
            continue;
        }
        if (!$t->is(';') || $frame['parens'] !== 0) {
            continue;
        }
        $first = $frame['start'];
        $frame['start'] = null;
        // The end of a statement that began at $first.
        $comment = null;
        for ($j = $i + 1; $j < $count; ++$j) {
            $n = $tokens[$j];
            if ($n->is(T_WHITESPACE) && !str_contains($n->text, "\n")) {
                continue;
            }
            if ($n->is(T_COMMENT) && str_starts_with($n->text, '//')) {
                $comment = trim(substr($n->text, 2));
            }
            break;
        }
        if ($comment !== null && preg_match(VERSION_CLAIM, $comment, $sides)) {
            $comment = trim($sides[$versionId >= 80400 ? 2 : 1]);
        }
        if ($comment === null || preg_match('/^\(.*\)$/s', $comment)) {
            continue;
        }
        $line = $tokens[$i]->line;
        if ($tokens[$first]->is($skipWords)) {
            $claims[$line] = ['kind' => 'unchecked', 'text' => $comment,
                'statement' => $tokens[$first]->text];
            continue;
        }
        $isAssignment = false;
        if (!$tokens[$first]->is([T_ECHO, T_PRINT])) {
            $depth = 0;
            for ($j = $first; $j < $i; ++$j) {
                $k = $tokens[$j];
                if ($k->is(['(', '[', '{'])) {
                    ++$depth;
                } elseif ($k->is([')', ']', '}'])) {
                    --$depth;
                } elseif ($depth === 0 && $k->is($assignOps)) {
                    $isAssignment = true;
                    break;
                }
            }
        }
        $where = var_export((string) $line, true);
        $claims[$line] = ['kind' => $isAssignment ? 'value' : 'output', 'text' => $comment];
        $insertBefore[$first] = '{ \PhpdClaimRecorder::begin(); '
            . ($isAssignment ? "\\PhpdClaimRecorder::value(__FILE__ . ':' . $where, " : '');
        $replace[$i] = ($isAssignment ? ');' : ';')
            . " \\PhpdClaimRecorder::end(__FILE__ . ':' . $where); }";
    }

    $out = '';
    foreach ($tokens as $i => $t) {
        $out .= ($insertBefore[$i] ?? '') . ($replace[$i] ?? $t->text);
    }
    return ['code' => $out, 'claims' => $claims];
}

/** A claim's text without the note in parentheses that may end it. */
function claimWithoutNote(string $text): string
{
    return preg_replace('/\s+\([^()]*\)$/', '', $text);
}

function squeeze(string $text): string
{
    return trim(preg_replace('/\s+/', ' ', $text));
}

/**
 * @param array{output: string, values: list<string>, runs: int}|null $seen
 * @return ?string null when the claim holds, else what is wrong
 */
function checkClaim(array $claim, ?array $seen): ?string
{
    if ($claim['kind'] === 'unchecked') {
        return "a claim after \"{$claim['statement']}\", which cannot be checked: "
            . "\"{$claim['text']}\" (write a note in parentheses)";
    }
    if ($seen === null || $seen['runs'] === 0) {
        return "the statement claiming \"{$claim['text']}\" never ran to its end";
    }
    $candidates = array_unique([$claim['text'], claimWithoutNote($claim['text'])]);
    if ($claim['kind'] === 'value') {
        $actual = array_values(array_unique($seen['values']));
        foreach ($candidates as $c) {
            if ($actual === [squeeze($c)] || $actual === [$c]) {
                return null;
            }
        }
        return "claims the value {$claim['text']}, but it is " . implode(', then ', $actual);
    }
    $actual = squeeze($seen['output']);
    foreach ($candidates as $c) {
        if (squeeze($c) === $actual) {
            return null;
        }
    }
    return "claims the output \"{$claim['text']}\", but it prints \"$actual\"";
}

/**
 * What runs a command with no network but a loopback of its own, so that an example cannot
 * reach out (lesson 6 dials a web server) and prints the same wherever the test runs: a new
 * network namespace, entered as root or, for anyone else, in a user namespace that keeps the
 * user's own id (so the example has no more rights than the user). Where neither is allowed,
 * the examples run as they are, and the first call says so.
 *
 * @return list<string>
 */
function offline(): array
{
    static $prefix = null;
    if ($prefix === null) {
        $prefix = [];
        foreach ([['unshare', '--net'], ['unshare', '--net', '--map-current-user']] as $try) {
            exec(implode(' ', array_map('escapeshellarg', $try)) . ' true 2>/dev/null', $out, $status);
            if ($status === 0) {
                $prefix = $try;
                break;
            }
        }
        if ($prefix === []) {
            echo "NOTE: unshare --net is not allowed here: the examples run with the network\n";
        }
    }
    return $prefix;
}

/** @return array{status: int, stdout: string, stderr: string} */
function runIn(string $dir, array $command, array $env = []): array
{
    $descriptors = [
        0 => ['file', '/dev/null', 'r'],
        1 => ['file', "$dir/.stdout", 'w'],
        2 => ['file', "$dir/.stderr", 'w'],
    ];
    $environment = $env + ['PATH' => getenv('PATH') ?: '/usr/bin:/bin', 'LANG' => 'C.UTF-8',
        'TZ' => 'Europe/Istanbul'];
    $process = proc_open(array_merge(offline(), $command), $descriptors, $pipes, $dir, $environment);
    if ($process === false) {
        throw new RuntimeException('cannot start ' . $command[0]);
    }
    $status = proc_close($process);
    return [
        'status' => $status,
        'stdout' => (string) file_get_contents("$dir/.stdout"),
        'stderr' => (string) file_get_contents("$dir/.stderr"),
    ];
}

/**
 * Runs $command CONCURRENT_RUNS times at once in $dir, each with its own output files.
 *
 * @return list<array{status: int, stdout: string, stderr: string}>
 */
function runConcurrently(string $dir, array $command): array
{
    $running = [];
    $environment = ['PATH' => getenv('PATH') ?: '/usr/bin:/bin', 'LANG' => 'C.UTF-8',
        'TZ' => 'Europe/Istanbul'];
    for ($k = 0; $k < CONCURRENT_RUNS; ++$k) {
        $descriptors = [0 => ['file', '/dev/null', 'r'], 1 => ['file', "$dir/.stdout$k", 'w'],
            2 => ['file', "$dir/.stderr$k", 'w']];
        $process = proc_open(array_merge(offline(), $command), $descriptors, $pipes, $dir,
            $environment);
        if ($process === false) {
            throw new RuntimeException('cannot start ' . $command[0]);
        }
        $running[$k] = $process;
    }
    $results = [];
    foreach ($running as $k => $process) {
        $results[$k] = ['status' => proc_close($process),
            'stdout' => (string) file_get_contents("$dir/.stdout$k"),
            'stderr' => (string) file_get_contents("$dir/.stderr$k")];
        unlink("$dir/.stdout$k");
        unlink("$dir/.stderr$k");
    }
    return $results;
}

/**
 * The exit status an example ends with: 0, or what its note "(çıkış kodu N)" says; a string
 * when its notes disagree.
 */
function expectedStatus(string $code): int|string
{
    preg_match_all(EXIT_NOTE, $code, $m);
    $said = array_values(array_unique(array_map('intval', $m[1])));
    if (count($said) > 1) {
        return 'notes two exit statuses: ' . implode(' and ', $said);
    }
    return $said[0] ?? 0;
}

/** Returns once time() has gone past the second it was called in. */
function waitForNextSecond(): void
{
    $now = time();
    while (time() === $now) {
        usleep(10000);
    }
}

/** PHP_VERSION_ID of the PHP that $php runs. */
function phpVersionId(array $php): int
{
    static $known = [];
    $key = implode("\0", $php);
    if (!isset($known[$key])) {
        $dir = sys_get_temp_dir() . '/phpd-version-' . bin2hex(random_bytes(6));
        mkdir($dir, 0700);
        try {
            $r = runIn($dir, array_merge($php, ['-r', 'echo PHP_VERSION_ID;']));
        } finally {
            removeTree($dir);
        }
        if ($r['status'] !== 0 || !ctype_digit(trim($r['stdout']))) {
            throw new RuntimeException(implode(' ', $php) . ' does not say its version');
        }
        $known[$key] = (int) trim($r['stdout']);
    }
    return $known[$key];
}

function removeTree(string $dir): void
{
    if (!is_dir($dir)) {
        return;
    }
    $items = new RecursiveIteratorIterator(
        new RecursiveDirectoryIterator($dir, FilesystemIterator::SKIP_DOTS),
        RecursiveIteratorIterator::CHILD_FIRST
    );
    foreach ($items as $item) {
        $item->isDir() && !$item->isLink() ? rmdir($item->getPathname()) : unlink($item->getPathname());
    }
    rmdir($dir);
}

function firstLines(string $text, int $count = 6): string
{
    return implode("\n    ", array_slice(explode("\n", trim($text)), 0, $count));
}

/**
 * The form fields an example reads ($_POST['ad'], $_GET["id"], ...), so that it can be run
 * once with each field sent as an array and once as a string, as a visitor may send them.
 *
 * @return array<string, list<string>> superglobal name => field names
 */
function formFields(string $code): array
{
    preg_match_all('/\$_(POST|GET|REQUEST|COOKIE)\[\s*[\'"]([^\'"]+)[\'"]\s*\]/', $code, $m,
        PREG_SET_ORDER);
    $fields = [];
    foreach ($m as [, $where, $name]) {
        $fields[$where][] = $name;
    }
    return array_map('array_unique', $fields);
}

/**
 * Runs one example in a folder of its own: as saved, with nothing on its error output and
 * something on its standard output; then instrumented, with every claim checked; then, if it
 * reads form fields, with hostile forms. $php is the command that runs PHP (with its options).
 * $once runs it once, instrumented if it claims anything, and leaves out the second run, the
 * runs at once and the hostile forms.
 *
 * @return array{problems: list<string>, claims: int, ran: bool}
 */
function checkExample(array $example, string $recorder, array $php = [PHP_BINARY],
    bool $once = false): array
{
    $problems = [];
    $twice = [];
    $version = phpVersionId($php);
    $files = exampleFiles($example['code']);
    $dir = sys_get_temp_dir() . '/phpd-example-' . bin2hex(random_bytes(6));
    mkdir($dir, 0700);
    $phpArgs = ['-d', 'display_errors=stderr', '-d', 'error_reporting=-1', '-d', 'log_errors=0',
        '-d', 'html_errors=0', '-d', "session.save_path=$dir", '-d', 'output_buffering=0'];
    $main = array_key_last($files);
    $claimCount = 0;
    try {
        foreach ($files as $name => $contents) {
            file_put_contents("$dir/$name", $contents);
        }
        if ($example['need'] !== null) {
            foreach ($files as $name => $contents) {
                $r = runIn($dir, array_merge($php, ['-l', $name]));
                if ($r['status'] !== 0) {
                    $problems[] = "$name does not parse:\n    " . firstLines($r['stdout'] . $r['stderr']);
                }
                foreach (instrument($contents)['claims'] as $line => $claim) {
                    $problems[] = "$name:$line claims \"{$claim['text']}\", but the example only "
                        . 'parses here (write a note in parentheses)';
                }
            }
            return ['problems' => $problems, 'twice' => [], 'claims' => 0, 'ran' => false];
        }

        $all = implode("\n", $files);
        $status = expectedStatus($all);
        if (is_string($status)) {
            return ['problems' => [$status], 'twice' => [], 'claims' => 0, 'ran' => true];
        }
        // Twice in the same folder, as a learner runs it again: the second run meets what the
        // first left behind (a folder made, a file appended to).
        $command = array_merge(['timeout', (string) TIME_LIMIT_SECONDS], $php, $phpArgs, [$main]);
        $outputs = [];
        // Once, the instrumented run below is the only one when there are claims: its exit
        // status and error output are checked as this one's are.
        $claimed = array_filter($files, fn ($c) => instrument($c, $version)['claims'] !== []);
        $runs = $once ? ($claimed === [] ? [''] : []) : ['', 'run again in the same folder, '];
        foreach ($runs as $again) {
            if ($again !== '' && preg_match(CLOCK_CALL, $all)) {
                waitForNextSecond();
            }
            $r = runIn($dir, $command);
            if ($r['status'] !== $status || $r['stderr'] !== '') {
                $said = "{$again}exit status {$r['status']}" . ($r['status'] === 124
                    ? ' (stopped after ' . TIME_LIMIT_SECONDS . ' s)' : '')
                    . ($r['status'] !== $status ? " (expected $status)" : '') . "\n    "
                    . firstLines($r['stderr'] !== '' ? $r['stderr'] : $r['stdout']);
                if ($again === '') {
                    $problems[] = $said;
                    return ['problems' => $problems, 'twice' => [], 'claims' => 0, 'ran' => true];
                }
                $twice[] = $said;
            }
            if (trim($r['stdout']) === '' && $again === '') {
                $problems[] = "$main prints nothing";
            }
            $outputs[] = $r['stdout'];
        }
        if (!$once && $twice === [] && $outputs[0] !== $outputs[1]
            && !str_contains($all, VARYING_NOTE)) {
            $twice[] = 'prints something else when run again in the same folder, and no note "'
                . VARYING_NOTE . '..." says why:' . "\n    first:  " . firstLines($outputs[0], 3)
                . "\n    second: " . firstLines($outputs[1], 3);
        }

        // Again, from fresh files, instrumented; after many runs at once, if the example says
        // it may be run so.
        removeTree($dir);
        mkdir($dir, 0700);
        if (!$once && str_contains($all, CONCURRENT_NOTE)) {
            foreach ($files as $name => $contents) {
                file_put_contents("$dir/$name", $contents);
            }
            foreach (runConcurrently($dir, array_merge(['timeout',
                (string) CONCURRENT_TIME_LIMIT_SECONDS], $php, $phpArgs, [$main])) as $k => $r) {
                if ($r['status'] !== $status || $r['stderr'] !== '') {
                    $problems[] = 'run ' . CONCURRENT_RUNS . " times at once, run $k: exit status "
                        . "{$r['status']}\n    " . firstLines($r['stderr'] !== '' ? $r['stderr'] : $r['stdout']);
                    break;
                }
            }
        }
        $claims = [];
        foreach ($files as $name => $contents) {
            $instrumented = instrument($contents, $version);
            file_put_contents("$dir/$name", $instrumented['code']);
            foreach ($instrumented['claims'] as $line => $claim) {
                $claims["$dir/$name:$line"] = $claim + ['name' => "$name:$line"];
            }
        }
        $claimCount = count($claims);
        if ($claims !== []) {
            $record = "$dir/.claims";
            $command = array_merge(['timeout', (string) TIME_LIMIT_SECONDS], $php, $phpArgs,
                ['-d', "auto_prepend_file=$recorder", $main]);
            $r = runIn($dir, $command, ['PHPD_CLAIMS_RECORD' => $record]);
            if ($r['status'] !== $status || $r['stderr'] !== '') {
                $problems[] = "instrumented, exit status {$r['status']}\n    "
                    . firstLines($r['stderr'] !== '' ? $r['stderr'] : $r['stdout']);
            }
            $seen = [];
            foreach (file(is_file($record) ? $record : '/dev/null') as $json) {
                $seen += json_decode($json, true, 512, JSON_THROW_ON_ERROR);
            }
            foreach ($claims as $where => $claim) {
                $wrong = checkClaim($claim, $seen[$where] ?? null);
                if ($wrong !== null) {
                    $problems[] = "{$claim['name']} $wrong";
                }
            }
        }

        $fields = $once ? [] : formFields(implode("\n", $files));
        if ($fields !== []) {
            foreach (['an array' => ['x', 'y'], 'a string' => 'x'] as $what => $sent) {
                removeTree($dir);
                mkdir($dir, 0700);
                foreach ($files as $name => $contents) {
                    file_put_contents("$dir/$name", $contents);
                }
                $prepend = "$dir/.hostile.php";
                $set = '';
                foreach ($fields as $where => $names) {
                    foreach ($names as $field) {
                        $set .= "\$_{$where}[" . var_export($field, true) . '] = '
                            . var_export($sent, true) . ";\n";
                    }
                }
                file_put_contents($prepend, "<?php\n\$_SERVER['REQUEST_METHOD'] = 'POST';\n$set");
                $command = array_merge(['timeout', (string) TIME_LIMIT_SECONDS], $php, $phpArgs,
                    ['-d', "auto_prepend_file=$prepend", $main]);
                $r = runIn($dir, $command);
                if ($r['stderr'] !== '' || $r['status'] !== $status) {
                    $problems[] = "with every form field sent as $what: exit status "
                        . "{$r['status']}\n    " . firstLines($r['stderr'] . $r['stdout']);
                }
            }
        }
        return ['problems' => $problems, 'twice' => $twice, 'claims' => $claimCount, 'ran' => true];
    } finally {
        removeTree($dir);
    }
}

/**
 * Runs the examples of lesson $n, printing a line for each.
 *
 * @return array{passed: int, failed: int, counts: array<string, int>}
 */
function checkLesson(string $course, int $n, array $php, callable $pending, string $recorder,
    bool $once): array
{
    $passed = 0;
    $failed = 0;
    $counts = ['ran' => 0, 'parsed' => 0, 'other' => 0, 'claims' => 0, 'pending' => 0];
    $name = "dersler/$n.txt";
    if (!is_file("$course/$n.txt")) {
        echo "FAIL: $name cannot be read\n";
        return ['passed' => 0, 'failed' => 1, 'counts' => $counts];
    }
    $found = examples(lessonText("$course/$n.txt"));
    if ($found === []) {
        echo "FAIL: $name has no \"Örnek:\" line\n";
        return ['passed' => 0, 'failed' => 1, 'counts' => $counts];
    }
    $secondRunsPass = true;
    foreach ($found as $k => $example) {
        $label = count($found) > 1 ? "$name, example " . ($k + 1) : $name;
        if (!isPhp($example['code'])) {
            ++$counts['other'];
            continue;
        }
        $result = checkExample($example, $recorder, $php, $once);
        ++$counts[$result['ran'] ? 'ran' : 'parsed'];
        $counts['claims'] += $result['claims'];
        $secondRunsPass = $secondRunsPass && $result['twice'] === [];
        if ($result['twice'] !== [] && $pending($n, 'twice')) {
            echo "PENDING: $label\n    ", implode("\n    ", $result['twice']), "\n";
            ++$counts['pending'];
        } else {
            array_push($result['problems'], ...$result['twice']);
        }
        if ($result['problems'] === []) {
            $what = $result['ran'] ? "runs, {$result['claims']} claims hold"
                : "parses (needs: {$example['need']})";
            echo "PASS: $label $what\n";
            ++$passed;
        } else {
            echo "FAIL: $label\n    ", implode("\n    ", $result['problems']), "\n";
            ++$failed;
        }
    }
    if (!$once && $secondRunsPass && $pending($n, 'twice')) {
        echo "NOTE: $name runs twice as it should: take \"twice\" off its line in pending.php\n";
    }
    return ['passed' => $passed, 'failed' => $failed, 'counts' => $counts];
}

/**
 * How many lessons run at once: PHPD_JOBS, else twice the processors this process may use, as
 * a lesson's process spends much of its time waiting for its examples' processes to start and
 * for the clock to move on.
 */
function lessonJobs(): int
{
    $jobs = (int) (getenv('PHPD_JOBS') ?: 2 * (int) shell_exec('nproc 2>/dev/null'));
    return function_exists('pcntl_fork') ? max(1, $jobs) : 1;
}

/**
 * Runs checkLesson() for lessons 1 to $lessons, up to lessonJobs() of them at once, each in a
 * process of its own, and prints each lesson's lines in the order of the lessons as soon as
 * it and those before it are done. Most of an example's time is spent starting processes and
 * waiting for the clock to move on, so lessons side by side overlap those waits.
 *
 * @return list<array{passed: int, failed: int, counts: array<string, int>}>
 */
function checkLessons(int $lessons, callable $check): array
{
    $jobs = lessonJobs();
    if ($jobs === 1) {
        return array_map($check, range(1, $lessons));
    }
    $spool = sys_get_temp_dir() . '/phpd-lessons-' . bin2hex(random_bytes(6));
    mkdir($spool, 0700);
    $results = [];
    $running = [];   // pid => lesson
    $next = 1;
    $shown = 1;
    try {
        while ($shown <= $lessons) {
            while ($next <= $lessons && count($running) < $jobs) {
                $pid = pcntl_fork();
                if ($pid === -1) {
                    throw new RuntimeException('cannot start a process for a lesson');
                }
                if ($pid === 0) {
                    lessonProcess($next, $check, "$spool/$next");
                }
                $running[$pid] = $next++;
            }
            $pid = pcntl_wait($status);
            if ($pid === -1) {
                throw new RuntimeException('lost the processes checking the lessons');
            }
            if (isset($running[$pid])) {
                $n = $running[$pid];
                unset($running[$pid]);
                $saved = @file_get_contents("$spool/$n");
                $results[$n] = $saved === false ? null : unserialize($saved);
                if (!is_array($results[$n])) {
                    // A process that died (killed, out of memory) fails its lesson, not the run.
                    $results[$n] = ['output' => "FAIL: dersler/$n.txt: the process checking it "
                        . 'ended with status ' . pcntl_wexitstatus($status) . " and no result\n",
                        'result' => ['passed' => 0, 'failed' => 1, 'counts' => []]];
                }
            }
            for (; $shown <= $lessons && isset($results[$shown]); ++$shown) {
                echo $results[$shown]['output'];
            }
        }
    } finally {
        removeTree($spool);
    }
    ksort($results);
    return array_values(array_column($results, 'result'));
}

/** In a forked process: checks lesson $n, saves its lines and counts to $file, and ends. */
function lessonProcess(int $n, callable $check, string $file): never
{
    ob_start();
    try {
        $result = $check($n);
    } catch (Throwable $e) {
        echo "FAIL: dersler/$n.txt: ", $e->getMessage(), "\n";
        $result = ['passed' => 0, 'failed' => 1, 'counts' => []];
    }
    file_put_contents($file, serialize(['output' => ob_get_clean(), 'result' => $result]));
    // Leave without the parent's shutdown work: its temporary folders are its own to remove.
    exit(0);
}

/**
 * Runs every example of the course's lessons 1 to $lessons, printing a line for each, and
 * returns how many failed. $php is the command that runs PHP. $once runs each example once,
 * with its claims, and leaves out the second run, the runs at once and the hostile forms.
 */
function runCourse(string $course, int $lessons, array $php = [PHP_BINARY],
    ?callable $pending = null, bool $once = false): int
{
    $pending ??= fn (int $lesson, string $check) => false;
    $recorder = __DIR__ . '/claim_recorder.php';
    // Found once here, before the lessons' processes start, rather than once in each.
    offline();
    phpVersionId($php);
    $passed = 0;
    $failed = 0;
    $counts = ['ran' => 0, 'parsed' => 0, 'other' => 0, 'claims' => 0, 'pending' => 0];
    $check = fn (int $n) => checkLesson($course, $n, $php, $pending, $recorder, $once);
    foreach (checkLessons($lessons, $check) as $lesson) {
        $passed += $lesson['passed'];
        $failed += $lesson['failed'];
        foreach ($lesson['counts'] as $what => $count) {
            $counts[$what] += $count;
        }
    }

    echo "{$counts['ran']} examples run, {$counts['claims']} claims checked, "
        . "{$counts['parsed']} only parsed, {$counts['other']} not PHP; "
        . "{$counts['pending']} pending a fix for their second run\n";
    if ($counts['ran'] === 0 || $counts['claims'] === 0) {
        // A course whose examples all look like something else would otherwise pass unseen.
        echo "FAIL: no example was recognised as PHP and run, or no claim was found\n";
        ++$failed;
    }
    echo "$passed passed, $failed failed\n";
    return $failed;
}
