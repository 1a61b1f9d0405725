<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// lesson_order.php COURSE_DIR
//
// The course followed in order: no PHP example or solution of a lesson uses a construct that
// curriculum.php says a later lesson teaches, unless the lesson's prose has a forward note for
// it (order.php). A lesson pending.php lists for "order" has its findings printed, not failed.

declare(strict_types=1);

require __DIR__ . '/order.php';

const LESSONS = 107;

if ($argc !== 2) {
    fwrite(STDERR, "usage: lesson_order.php COURSE_DIR\n");
    exit(2);
}
$course = $argv[1];
$failed = [];
$skipped = [];
for ($n = 1; $n <= LESSONS; ++$n) {
    $path = "$course/$n.txt";
    if (!is_file($path)) {
        $failed[] = $n;
        echo "FAIL: dersler/$n.txt cannot be read\n";
        continue;
    }
    $problems = orderProblems(lessonText($path), $n);
    if ($problems === []) {
        echo "PASS: dersler/$n.txt uses only what lessons 1-$n teach",
            isPending($n, 'order') ? ' (take "order" off its line in pending.php)' : '', "\n";
    } elseif (isPending($n, 'order')) {
        $skipped[] = $n;
        echo "PENDING: dersler/$n.txt (", count($problems), " uses ahead of their lesson)\n    ",
            implode("\n    ", $problems), "\n";
    } else {
        $failed[] = $n;
        echo "FAIL: dersler/$n.txt\n    ", implode("\n    ", $problems), "\n";
    }
}
echo LESSONS - count($failed) - count($skipped), ' passed, ', count($failed), ' failed',
    $failed === [] ? '' : ' (lessons ' . implode(', ', $failed) . ')', ', ', count($skipped),
    ' pending', $skipped === [] ? '' : ' (lessons ' . implode(', ', $skipped) . ')', "\n";
exit($failed === [] ? 0 : 1);
