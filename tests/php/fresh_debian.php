<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// fresh_debian.php COURSE_DIR
//
// The course's examples run with the PHP extensions a learner has after lesson 4's install
// line on a fresh Debian 12, and with no other: php starts without any ini file (-n) and loads
// only php-cli's own modules and those of the PHP packages that line names. An example that
// needs a package the line leaves out stops as it would for the learner.

declare(strict_types=1);

require __DIR__ . '/lessons.php';

const LESSONS = 107;
const INSTALL_LESSON = 4;

if ($argc !== 2) {
    fwrite(STDERR, "usage: fresh_debian.php COURSE_DIR\n");
    exit(2);
}
$course = $argv[1];
$install = installedExtensions(lessonText("$course/" . INSTALL_LESSON . '.txt'));
echo 'lesson ' . INSTALL_LESSON . ' installs: ', implode(' ', $install['packages']), "\n";
foreach ($install['problems'] as $p) {
    echo 'FAIL: dersler/' . INSTALL_LESSON . ".txt $p\n";
}

// Only the extensions this machine has can be loaded. One the line gives but the machine lacks
// is left out, which can only make an example fail, never pass unseen.
$php = [PHP_BINARY, '-n'];
$dir = ini_get('extension_dir');
foreach ($install['extensions'] as $e) {
    if (is_file("$dir/$e.so")) {
        array_push($php, '-d', "extension=$e");
    } else {
        echo "NOTE: $e is not installed on this machine; examples that need it fail here\n";
    }
}
echo 'php runs as: ', implode(' ', array_slice($php, 1)), "\n";
// What this run shows is what the learner's PHP lacks, which the first run of an example and its
// claims show; a second run, the runs at once and hostile forms test the example itself, which
// php_examples does with every extension there.
$failed = count($install['problems']) + runCourse($course, LESSONS, $php, 'isPending', true);
exit($failed === 0 ? 0 : 1);
