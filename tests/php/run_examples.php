<?php
// run_examples.php COURSE_DIR
//
// Every lesson ends with its example: a heading line "Örnek:" (or "Örnek (what it shows):") and
// everything after it. A PHP example (one that starts like a PHP file, with "<") must run under
// php-cli in a folder of its own, within a time limit, with nothing at all on its error output:
// a parse error, a fatal error, a warning, a notice or a deprecation each fail it. A lesson that
// tells its reader, on a line of its own before the example, "Bu örnek tek başına çalışmaz: ..."
// (what else it needs: a web server, a database server, other files) has its example only
// checked for syntax. Examples in other languages (shell, SQL, configuration files) are left
// alone.

declare(strict_types=1);

const LESSONS = 107;
const TIME_LIMIT_SECONDS = 10;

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

/** @return array{need: ?string, code: string}|null */
function example(string $text): ?array
{
    if (!preg_match('/^Örnek[^\n]*:[ \t]*\n/mu', $text, $m, PREG_OFFSET_CAPTURE)) {
        return null;
    }
    $start = $m[0][1];
    $prose = substr($text, 0, $start);
    $need = preg_match('/^Bu örnek tek başına çalışmaz: (.+)$/mu', $prose, $n) ? trim($n[1]) : null;
    return ['need' => $need, 'code' => substr($text, $start + strlen($m[0][0]))];
}

function isPhp(string $code): bool
{
    return str_starts_with(ltrim($code), '<') && str_contains($code, '<?php');
}

/** @return array{status: int, stdout: string, stderr: string} */
function runIn(string $dir, array $command): array
{
    $descriptors = [
        0 => ['file', '/dev/null', 'r'],
        1 => ['file', "$dir/.stdout", 'w'],
        2 => ['file', "$dir/.stderr", 'w'],
    ];
    $process = proc_open($command, $descriptors, $pipes, $dir);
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

function removeTree(string $dir): void
{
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

if ($argc !== 2) {
    fwrite(STDERR, "usage: run_examples.php COURSE_DIR\n");
    exit(2);
}
$course = $argv[1];
$php = PHP_BINARY;
$passed = 0;
$failed = 0;
$counts = ['ran' => 0, 'parsed' => 0, 'other' => 0];

for ($n = 1; $n <= LESSONS; ++$n) {
    $name = "dersler/$n.txt";
    $example = example(lessonText("$course/$n.txt"));
    if ($example === null) {
        echo "FAIL: $name has no \"Örnek:\" line\n";
        ++$failed;
        continue;
    }
    if (!isPhp($example['code'])) {
        ++$counts['other'];
        continue;
    }
    $dir = sys_get_temp_dir() . "/phpd-example-$n-" . bin2hex(random_bytes(4));
    mkdir($dir, 0700);
    try {
        file_put_contents("$dir/ornek.php", $example['code']);
        if ($example['need'] !== null) {
            $result = runIn($dir, [$php, '-l', 'ornek.php']);
            $ok = $result['status'] === 0;
            $what = "parses (needs: {$example['need']})";
            ++$counts['parsed'];
        } else {
            $result = runIn($dir, [
                'timeout', (string) TIME_LIMIT_SECONDS, $php,
                '-d', 'display_errors=stderr', '-d', 'error_reporting=-1', '-d', 'log_errors=0',
                '-d', 'html_errors=0', '-d', "session.save_path=$dir",
                'ornek.php',
            ]);
            $ok = $result['status'] === 0 && $result['stderr'] === '';
            $what = 'runs cleanly';
            if ($result['status'] === 124) {
                $what .= ' (stopped after ' . TIME_LIMIT_SECONDS . ' s)';
            }
            ++$counts['ran'];
        }
        if ($ok) {
            echo "PASS: $name $what\n";
            ++$passed;
        } else {
            echo "FAIL: $name $what: exit status {$result['status']}\n    ",
                firstLines($result['stderr'] !== '' ? $result['stderr'] : $result['stdout']), "\n";
            ++$failed;
        }
    } finally {
        removeTree($dir);
    }
}

echo "{$counts['ran']} examples run, {$counts['parsed']} only parsed, {$counts['other']} not PHP\n";
if ($counts['ran'] === 0) {
    // A course whose examples all look like something else would otherwise pass unseen.
    echo "FAIL: no example was recognised as PHP and run\n";
    ++$failed;
}
echo "$passed passed, $failed failed\n";
exit($failed === 0 ? 0 : 1);
