<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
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
// gives the conventions. PHPD_PHP names another PHP to run the examples with (the checker's
// own PHP by default), such as a wrapper that runs another Debian's.

declare(strict_types=1);

require __DIR__ . '/lessons.php';

const LESSONS = 107;

if ($argc !== 2) {
    fwrite(STDERR, "usage: run_examples.php COURSE_DIR\n");
    exit(2);
}
$course = $argv[1];
$php = getenv('PHPD_PHP') ?: PHP_BINARY;
exit(runCourse($course, LESSONS, [$php], 'isPending') === 0 ? 0 : 1);
