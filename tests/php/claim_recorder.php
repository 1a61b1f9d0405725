<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// Prepended to every file of an instrumented example (see examples.php, instrument()). Each
// statement that carries a claim is wrapped in begin() ... end(); an assignment also passes its
// value through value(). What a statement printed is captured in a buffer of its own and printed
// again at once, so the example's output is unchanged. The record goes, as JSON, to the file
// named by PHPD_CLAIMS_RECORD when the script ends, however it ends.

final class PhpdClaimRecorder
{
    /** @var array<string, array{output: string, values: list<mixed>, runs: int}> */
    public static array $seen = [];
    /** @var list<int> output-buffer levels at each begin(), innermost last */
    private static array $levels = [];

    public static function begin(): void
    {
        ob_start();
        self::$levels[] = ob_get_level();
    }

    public static function value(string $where, mixed $value): mixed
    {
        self::entry($where)['values'][] = self::render($value);
        return $value;
    }

    public static function end(string $where): void
    {
        $level = array_pop(self::$levels);
        $output = '';
        // A statement that left buffers of its own open has them closed into its output.
        while ($level !== null && ob_get_level() >= $level) {
            $output = ob_get_clean() . $output;
        }
        $entry = &self::entry($where);
        $entry['output'] .= $output;
        ++$entry['runs'];
        echo $output;
    }

    /** @return array{output: string, values: list<mixed>, runs: int} */
    private static function &entry(string $where): array
    {
        self::$seen[$where] ??= ['output' => '', 'values' => [], 'runs' => 0];
        return self::$seen[$where];
    }

    /** The value as a claim writes it: PHP literal syntax, strings in double quotes. */
    public static function render(mixed $value): string
    {
        if (is_string($value)) {
            return '"' . $value . '"';
        }
        if (is_array($value)) {
            $list = array_is_list($value);
            $items = [];
            foreach ($value as $key => $item) {
                $items[] = ($list ? '' : self::render($key) . ' => ') . self::render($item);
            }
            return '[' . implode(', ', $items) . ']';
        }
        if (is_object($value)) {
            return 'object(' . get_class($value) . ')';
        }
        if (is_resource($value)) {
            return 'resource(' . get_resource_type($value) . ')';
        }
        if ($value === null) {
            return 'null';
        }
        return var_export($value, true);
    }
}

register_shutdown_function(static function (): void {
    $file = getenv('PHPD_CLAIMS_RECORD');
    if ($file !== false && $file !== '') {
        file_put_contents($file, json_encode(PhpdClaimRecorder::$seen, JSON_THROW_ON_ERROR
            | JSON_INVALID_UTF8_SUBSTITUTE), FILE_APPEND | LOCK_EX);
        file_put_contents($file, "\n", FILE_APPEND | LOCK_EX);
    }
});
