<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// check_lessons.php structure|turkish COURSE_DIR
//
// structure: every lesson is a Windows-1254 text with CR LF line breaks and no overlong line,
// starts with its title and a blank line, has at least MIN_PROSE_WORDS words of prose (the
// lines outside its examples, the title left out), a "Sık yapılan hata" section, and an
// "Alıştırma" section followed by its solution as a PHP example; the prose word counts are
// printed (least, median, most, all).
// turkish: the strings and comments of the PHP examples carry their Turkish letters, and the
// prose holds to the course's terms.

declare(strict_types=1);

require __DIR__ . '/lessons.php';

const LESSONS = 107;

if ($argc !== 3 || !in_array($argv[1], ['structure', 'turkish'], true)) {
    fwrite(STDERR, "usage: check_lessons.php structure|turkish COURSE_DIR\n");
    exit(2);
}
[, $mode, $course] = $argv;
$failed = [];
$words = [];
for ($n = 1; $n <= LESSONS; ++$n) {
    $bytes = file_get_contents("$course/$n.txt");
    if ($bytes === false) {
        $failed[] = $n;
        echo "FAIL: dersler/$n.txt cannot be read\n";
        continue;
    }
    if ($mode === 'structure') {
        $result = structureProblems($bytes);
        $problems = $result['problems'];
        $words[$n] = $result['words'];
        $what = "{$result['words']} words of prose";
    } else {
        $text = lessonText("$course/$n.txt");
        $terms = termProblems($text, $n);
        if ($terms !== [] && isPending($n, 'terms')) {
            echo "PENDING: dersler/$n.txt terms\n    ", implode("\n    ", $terms), "\n";
            $terms = [];
        }
        $problems = array_merge(foldedProblems($text), $terms);
        $what = 'Turkish letters and terms';
    }
    if ($problems === []) {
        echo "PASS: dersler/$n.txt $what", $mode === 'turkish' && isPending($n, 'terms')
            && termProblems($text, $n) === [] ? ' (take "terms" off its line in pending.php)' : '', "\n";
    } else {
        $failed[] = $n;
        echo "FAIL: dersler/$n.txt\n    ", implode("\n    ", $problems), "\n";
    }
}
if ($words !== []) {
    $sorted = array_values($words);
    sort($sorted);
    $count = count($sorted);
    $median = $count % 2 ? $sorted[intdiv($count, 2)]
        : intdiv($sorted[$count / 2 - 1] + $sorted[$count / 2], 2);
    printf("prose words per lesson: least %d, median %d, most %d; %d in all\n", $sorted[0],
        $median, $sorted[$count - 1], array_sum($sorted));
}
echo LESSONS - count($failed), ' passed, ', count($failed), ' failed',
    $failed === [] ? '' : ' (lessons ' . implode(', ', $failed) . ')', "\n";
exit($failed === [] ? 0 : 1);
