<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// What the course test asks of a lesson as a text, beside its examples running: its shape
// (prose enough to teach, a common-mistakes section, an exercise with its solution, the file
// format the reader expects), Turkish written with its own letters in the examples, one term
// per concept in the prose, and the install line lesson 4 gives a learner.

declare(strict_types=1);

require_once __DIR__ . '/examples.php';

const MIN_PROSE_WORDS = 300;
const MAX_LINE_BYTES = 2000;
const MISTAKES_HEADING = 'Sık yapılan hata';
const EXERCISE_HEADING = 'Alıştırma';
const SOLUTION_HEADING = 'Örnek (Alıştırmanın çözümü):';

/**
 * The lines of a lesson outside its examples, by line number from 1; the title (line 1) and
 * the examples' own heading lines are left out.
 *
 * @return array<int, string>
 */
function proseLines(string $text): array
{
    $spans = array_map(fn ($e) => [$e['start'], $e['end']], examples($text));
    $lines = [];
    $offset = 0;
    foreach (explode("\n", $text) as $i => $line) {
        $inExample = false;
        foreach ($spans as [$start, $end]) {
            $inExample = $inExample || ($offset >= $start && $offset < $end);
        }
        if ($i > 0 && !$inExample) {
            $lines[$i + 1] = $line;
        }
        $offset += strlen($line) + 1;
    }
    return $lines;
}

function proseOf(string $text): string
{
    return implode("\n", proseLines($text));
}

/** A word is a run of letters and digits. */
function wordCount(string $text): int
{
    return preg_match_all('/[\p{L}\p{N}]+/u', $text);
}

/**
 * What is wrong with one lesson file's bytes as a lesson; and its prose's word count.
 *
 * @return array{problems: list<string>, words: int}
 */
function structureProblems(string $bytes): array
{
    $problems = [];
    $text = @iconv('WINDOWS-1254', 'UTF-8', $bytes);
    if ($text === false || iconv('UTF-8', 'WINDOWS-1254', $text) !== $bytes) {
        return ['problems' => ['is not Windows-1254 text'], 'words' => 0];
    }
    if (preg_match('/\r(?!\n)|(?<!\r)\n/', $bytes)) {
        $problems[] = 'has line breaks other than CR LF';
    }
    foreach (explode("\r\n", $bytes) as $i => $line) {
        if (strlen($line) > MAX_LINE_BYTES) {
            $problems[] = 'line ' . ($i + 1) . ' is ' . strlen($line) . ' bytes long (at most '
                . MAX_LINE_BYTES . ')';
        }
    }
    $text = str_replace(["\r\n", "\r"], "\n", $text);
    $lines = explode("\n", $text);
    if (trim($lines[0]) === '' || ($lines[1] ?? null) !== '') {
        $problems[] = 'does not start with its title and a blank line';
    }
    $words = wordCount(proseOf($text));
    if ($words < MIN_PROSE_WORDS) {
        $problems[] = "has $words words of prose (at least " . MIN_PROSE_WORDS . ')';
    }
    $has = fn (string $h) => in_array($h, $lines, true);
    if (!$has(MISTAKES_HEADING)) {
        $problems[] = 'has no line "' . MISTAKES_HEADING . '"';
    }
    if (!$has(EXERCISE_HEADING)) {
        $problems[] = 'has no line "' . EXERCISE_HEADING . '"';
    } else {
        // The exercise comes after the common mistakes, and its solution after it.
        $exercise = array_search(EXERCISE_HEADING, array_reverse($lines, true), true);
        $after = implode("\n", array_slice($lines, $exercise)) . "\n";
        $solution = array_values(array_filter(examples($after),
            fn ($e) => $e['heading'] === SOLUTION_HEADING));
        if ($solution === [] || !isPhp($solution[0]['code'])) {
            $problems[] = 'has no PHP example "' . SOLUTION_HEADING . '" after "'
                . EXERCISE_HEADING . '"';
        }
        if ($has(MISTAKES_HEADING) && max(array_keys($lines, MISTAKES_HEADING, true)) > $exercise) {
            $problems[] = '"' . MISTAKES_HEADING . '" comes after "' . EXERCISE_HEADING . '"';
        }
    }
    return ['problems' => $problems, 'words' => $words];
}

/**
 * Turkish words written without their letters, as they are most often folded to ASCII. Each
 * is a whole word, or a stem ending in "*" that takes any suffix. None is an English word or
 * a PHP name; the check reads only text (strings and comments), not names.
 */
const FOLDED_TURKISH = [
    'acilamadi', 'acin', 'adi', 'adiniz*', 'adiyla', 'agustos', 'aksam*', 'alani', 'alindi',
    'aralik', 'arasinda*', 'asamaz', 'atilan', 'ayari', 'ayni', 'ayri', 'ayrinti*', 'ayse',
    'bagla*', 'basa', 'basari*', 'basla*', 'baslik*', 'bastan', 'betig*', 'bicim*', 'bolun*',
    'bos', 'bosluk*', 'bugun', 'bulunamadi', 'buyuk*', 'cagri*', 'calis*', 'carpim', 'cay',
    'cikan', 'cikar*', 'cikis*', 'cikmak', 'cikmasi', 'cok', 'cunku', 'deger*', 'degil*',
    'degisken*', 'degistir*', 'disinda', 'dogru*', 'doner', 'dongu*', 'dosyasi', 'dosyayi',
    'dunya*', 'duz', 'etkinlestir*', 'eylul', 'fonksiyonlari', 'gecen', 'gecerli*',
    'gecersiz*', 'gecti', 'giris*', 'gonder*', 'goster*', 'gun', 'gunaydin',
    'guncel*', 'gunu', 'guzel*', 'haftanin', 'hatali*', 'hatasi', 'hiz', 'hizi', 'hos',
    'icerik*', 'icin', 'icinde', 'ikiser', 'iletisim', 'isaret*', 'isiniz', 'islem*',
    'islenen', 'isletim', 'kac', 'kalani', 'kalin', 'kalir', 'kasim', 'kayit*',
    'kirmizi', 'kisa', 'kisi', 'kisiler*', 'klasor*', 'kok', 'kosul*', 'kucuk*', 'kullanici*',
    'kullanilabilir', 'kullanilan', 'kurulamadi', 'lutfen', 'mayis', 'musteri*', 'muzik',
    'noktali', 'noktasiz', 'ogren*', 'ogrenci*', 'ogretmen*', 'okunamadi', 'oldugu', 'olustur*',
    'onbellek', 'ornegin', 'ornekl*', 'ornegi*', 'ortasi', 'parca*', 'resit', 'sali', 'sayfanin',
    'sayi', 'sayilar*', 'sayilir', 'sayisi', 'secilen', 'sehir*', 'sifre*', 'simdi',
    'sinif*', 'siparis*', 'sira', 'siralar', 'sizdi', 'sonuc*', 'subat', 'surer', 'surucu*',
    'surum*', 'sutun*', 'tanitiyor', 'tarayici*', 'tesekkur*', 'tirnak*', 'turkce', 'turkiye',
    'ucret*', 'ulasilamiyor', 'ulke*', 'urun*', 'ust', 'uyari*', 'uzerinde', 'veritabanina',
    'yakalandi', 'yaklasiyor', 'yalniz*', 'yanlis*', 'yapilmamis', 'yarin', 'yas', 'yasi',
    'yasinda', 'yayilan', 'yazilamadi', 'yazilim*', 'yazin', 'yazmadiniz', 'yesil',
    'yil', 'yillik', 'yonetici*', 'yontem*', 'yukle*', 'yuklu', 'yuksek', 'yuzde',
    'zari', 'ziyaretci*',
];

/**
 * The text a learner reads in a PHP example: its comments, its strings and the HTML around
 * it, without markup. A string that is one bare name (an array key, a form field, a function
 * name), or that holds SQL, is a name or code, not text.
 *
 * @return list<string>
 */
function exampleTexts(string $code): array
{
    $texts = [];
    foreach (PhpToken::tokenize($code) as $t) {
        if ($t->is([T_COMMENT, T_DOC_COMMENT])) {
            $texts[] = $t->text;
        } elseif ($t->is([T_CONSTANT_ENCAPSED_STRING, T_ENCAPSED_AND_WHITESPACE, T_INLINE_HTML])) {
            $s = $t->is(T_CONSTANT_ENCAPSED_STRING) ? substr($t->text, 1, -1) : $t->text;
            if (preg_match('/^[A-Za-z_][A-Za-z0-9_]*$/', $s)
                || preg_match('/^\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|DROP|ALTER|PRAGMA|GRANT)\b/i', $s)) {
                continue;
            }
            $texts[] = preg_replace('/<[^<>]*>/', ' ', $s);
        }
    }
    return $texts;
}

/**
 * The folded Turkish words in a text: a word counts where it stands as a word, not as part of
 * a file name, a path, a key or a variable ("dosya.txt", "$sayi", "urun_id"), and not when it
 * is written in capitals.
 *
 * @return list<string>
 */
function foldedWords(string $text): array
{
    static $pattern = null;
    $pattern ??= '/(?<![\p{L}\p{N}_.\/\\\\:=$@-])(' . implode('|', array_map(
        fn ($w) => str_ends_with($w, '*') ? preg_quote(substr($w, 0, -1), '/') . '[a-z]*'
            : preg_quote($w, '/'), FOLDED_TURKISH)) . ')(?![\p{L}\p{N}_\/\\\\:=@-])(?!\.[\p{L}\p{N}])/iu';
    preg_match_all($pattern, $text, $m);
    // A word in capitals may be right: the capital of ı is I ("ILIK"), and names of constants
    // and SQL are written so.
    return array_values(array_filter($m[1], fn ($w) => strtoupper($w) !== $w));
}

/**
 * Terms the course holds to in its prose, the titles aside: pattern => what to write.
 */
const TERMS = [
    '/\btamsayı/iu' => 'tam sayı',
    '/\bsözdizim/iu' => 'söz dizimi',
    '/\bişlemci/iu' => 'işleç',
    '/\boperatör/iu' => 'işleç',
    '/\bişlev/iu' => 'fonksiyon',
    '/\bkitaplı[kğ]/iu' => 'kütüphane',
    '/\badsız fonksiyon/iu' => 'anonim fonksiyon',
    // "dahili" (internal) is another word.
    '/\bdahil(?!i)/iu' => 'dâhil',
    '/\b[İi]ngiliz harf/u' => 'ASCII harfleri',
    // "yöntem" is a way of doing something; a class's method is a metot, and so is HTTP's.
    '/\b(?:GET|POST|HTTP|PUT|DELETE|HEAD) yöntem/u' => 'HTTP metodu, GET metodu',
    '/\b(?:sınıf|nesne)\p{L}* (?:\p{L}+ ){0,2}yöntem/iu' => 'metot',
    '/\b(?:kurucu|statik|soyut|sihirli|public|private|protected) yöntem/iu' => 'metot',
    '/\bözellik\p{L}* ve yöntem/iu' => 'metot',
    '/\(\) (?:ve \p{L}+\(\) )?gibi yöntem/iu' => 'metot',
    '/\bmetod(?:lar|\b)/iu' => 'metot',
    '~\bkm/s\b(?!a)~u' => 'km/sa',
    "/İnternet'|(?<=[\\p{Ll},;:] )İnternet/u" => 'internet',
];

/** Lesson 21 may say once that işleçler are also called operatör. */
const TERM_ALLOWANCES = [21 => ['/\boperatör/iu' => 1]];

/** @return list<string> the terms a lesson's prose gets wrong, with where */
function termProblems(string $text, int $lesson): array
{
    $problems = [];
    foreach (proseLines($text) as $number => $line) {
        foreach (TERMS as $pattern => $right) {
            $n = preg_match_all($pattern, $line, $m);
            if ($n === 0) {
                continue;
            }
            $allowed = TERM_ALLOWANCES[$lesson][$pattern] ?? 0;
            if ($allowed > 0) {
                $taken = min($allowed, $n);
                $n -= $taken;
                $m[0] = array_slice($m[0], $taken);
                $allowed -= $taken;
            }
            foreach ($m[0] as $wrong) {
                $problems[] = "line $number writes \"$wrong\" (the course writes \"$right\")";
            }
        }
    }
    return $problems;
}

/** @return list<string> the folded Turkish words of a lesson's PHP examples, with where */
function foldedProblems(string $text): array
{
    $problems = [];
    foreach (examples($text) as $k => $e) {
        if (!isPhp($e['code'])) {
            continue;
        }
        $words = [];
        foreach (exampleTexts($e['code']) as $t) {
            array_push($words, ...foldedWords($t));
        }
        if ($words !== []) {
            $problems[] = 'example ' . ($k + 1) . ' writes without Turkish letters: '
                . implode(', ', array_unique($words));
        }
    }
    return $problems;
}

/**
 * The PHP extensions a Debian 12 php-cli loads without any package beside it: the shared
 * modules of php8.2-common and php8.2-readline that its conf.d enables (json, pcre, session
 * and the like are built in and need nothing).
 */
const PHP_CLI_EXTENSIONS = ['calendar', 'ctype', 'exif', 'ffi', 'fileinfo', 'ftp', 'gettext',
    'iconv', 'pdo', 'phar', 'posix', 'readline', 'shmop', 'sockets', 'sysvmsg', 'sysvsem',
    'sysvshm', 'tokenizer'];

/** Debian's PHP packages and the extensions each adds, in the order they must be loaded. */
const PACKAGE_EXTENSIONS = [
    'php' => [], 'php-cli' => [], 'php-common' => [], 'libapache2-mod-php' => [],
    'php-fpm' => [], 'php-cgi' => [],
    'php-mbstring' => ['mbstring'],
    'php-sqlite3' => ['pdo_sqlite', 'sqlite3'],
    'php-intl' => ['intl'],
    'php-mysql' => ['mysqlnd', 'mysqli', 'pdo_mysql'],
];

/**
 * The extensions a learner has after the `apt install` lines of a lesson (every such line
 * counts), or what is wrong with those lines.
 *
 * @return array{extensions: list<string>, packages: list<string>, problems: list<string>}
 */
function installedExtensions(string $text): array
{
    preg_match_all('/^\s*(?:sudo\s+)?apt(?:-get)?\s+install\s+(.+)$/mu', $text, $m);
    $packages = [];
    foreach ($m[1] as $line) {
        foreach (preg_split('/\s+/', trim(preg_replace('/\s#.*$/', '', $line))) as $word) {
            if ($word !== '' && $word[0] !== '-') {
                // php8.2-intl is php-intl for this version.
                $packages[] = preg_replace('/^(php|libapache2-mod-php)8\.\d/', '$1', $word);
            }
        }
    }
    $problems = [];
    if ($packages === []) {
        $problems[] = 'has no "apt install" line';
    } elseif (!in_array('php-cli', $packages, true)) {
        $problems[] = 'does not install php-cli, which runs the examples';
    }
    $extensions = PHP_CLI_EXTENSIONS;
    foreach (array_unique($packages) as $p) {
        if (isset(PACKAGE_EXTENSIONS[$p])) {
            array_push($extensions, ...PACKAGE_EXTENSIONS[$p]);
        } elseif (preg_match('/^php\d*(\.\d+)?-/', $p)) {
            $problems[] = "installs $p, which this test does not know";
        }
    }
    return ['extensions' => array_values(array_unique($extensions)),
        'packages' => array_values(array_unique($packages)), 'problems' => $problems];
}

/**
 * Whether a lesson is still waiting for its fix of a check (pending.php lists them), in which
 * case that check only reports what it finds in the lesson.
 */
function isPending(int $lesson, string $check): bool
{
    static $pending = null;
    // The checkers' own test points PHPD_PENDING at a list of its own.
    $pending ??= require getenv('PHPD_PENDING') ?: __DIR__ . '/pending.php';
    return in_array($check, $pending[$lesson] ?? [], true);
}
