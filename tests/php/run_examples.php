<?php
// run_examples.php COURSE_DIR
//
// Every PHP example of the course runs under php-cli as saved, in a folder of its own, within
// a time limit, with nothing on its error output (a parse error, a fatal error, a warning, a
// notice or a deprecation each fail it) and something on its standard output; every claim its
// comments make about what a statement prints or assigns is checked; and an example that
// reads form fields survives a visitor sending each field as an array or as a string. A lesson
// that says "Bu örnek tek başına çalışmaz: ..." (it needs a web server, a database server)
// has the example after that line only parsed, and may make no claims in it. Examples in
// other languages (shell, SQL, configuration files) are left alone. README.md in this folder
// gives the conventions.

declare(strict_types=1);

require __DIR__ . '/examples.php';

const LESSONS = 107;

if ($argc !== 2) {
    fwrite(STDERR, "usage: run_examples.php COURSE_DIR\n");
    exit(2);
}
$course = $argv[1];
$recorder = __DIR__ . '/claim_recorder.php';
$passed = 0;
$failed = 0;
$counts = ['ran' => 0, 'parsed' => 0, 'other' => 0, 'claims' => 0];

for ($n = 1; $n <= LESSONS; ++$n) {
    $name = "dersler/$n.txt";
    $found = examples(lessonText("$course/$n.txt"));
    if ($found === []) {
        echo "FAIL: $name has no \"Örnek:\" line\n";
        ++$failed;
        continue;
    }
    foreach ($found as $k => $example) {
        $label = count($found) > 1 ? "$name, example " . ($k + 1) : $name;
        if (!isPhp($example['code'])) {
            ++$counts['other'];
            continue;
        }
        $result = checkExample($example, $recorder);
        ++$counts[$result['ran'] ? 'ran' : 'parsed'];
        $counts['claims'] += $result['claims'];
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
}

echo "{$counts['ran']} examples run, {$counts['claims']} claims checked, "
    . "{$counts['parsed']} only parsed, {$counts['other']} not PHP\n";
if ($counts['ran'] === 0 || $counts['claims'] === 0) {
    // A course whose examples all look like something else would otherwise pass unseen.
    echo "FAIL: no example was recognised as PHP and run, or no claim was found\n";
    ++$failed;
}
echo "$passed passed, $failed failed\n";
exit($failed === 0 ? 0 : 1);
