<?php
// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
// The course test's own test: small examples, each with what the test must say about it.
// A checker that passed everything, or that read claims loosely, fails here.

declare(strict_types=1);

require __DIR__ . '/order.php';

$recorder = __DIR__ . '/claim_recorder.php';
$threeFiles = <<<'PHP'
<?php
// ayarlar.php
return ['site' => 'Ornek Site'];
?>

<?php
// ust.php
echo "<h1>" . $ayar['site'] . "</h1>\n";   // <h1>Ornek Site</h1>
?>

<?php
// index.php
$ayar = include __DIR__ . '/ayarlar.php';
include __DIR__ . '/ust.php';
$site = $ayar['site'];   // "Ornek Site"
?>
PHP;

// name => [example code, need line or null, expected: claims checked, or the problem's words]
$cases = [
    'claims that hold' => [<<<'PHP'
<?php
$a = 17; $b = 5;
echo $a + $b, "\n";               // 22
var_dump("5" == 5, "5" === 5);    // bool(true) bool(false)
$dizi = [1, 2];
$son = array_pop($dizi);          // 2
$metin = (string) $a;             // "17"
$oran = 7 / 2;                    // 3.5
$liste = explode(",", "a,b");     // ["a", "b"]
$kisi = ["ad" => "Elif"];         // ["ad" => "Elif"]
$yok = null;                      // null
print_r([1]);                     // Array ( [0] => 1 )
printf("%05.1f\n", 3.14159);      // 003.1
PHP, null, 10],
    'notes, and a note ending a claim' => [<<<'PHP'
<?php
$d = [2, 1];
sort($d);                    // (diziyi yerinde siralar)
$tam = (int) 7.9;            // 7 (yuvarlamaz)
echo time(), "\n";           // (her çalıştırmada başka; örneğin 1710500000)
echo "x\n"; // x (yalnizca x)
PHP, null, 2],
    'a loop prints each time' => ["<?php\nfor (\$i = 3; \$i > 0; \$i--) echo \$i, ' '; // 3 2 1\n"
        . "foreach ([1, 2] as \$n) { if (\$n > 1) echo \"son \$n\"; // son 2\n}\n", null, 2],
    'nested blocks, closures and strings' => [<<<'PHP'
<?php
function f(int $x): string { return "<{$x}>"; }
$g = function ($y) { return $y * 2; };   // (bir kapanis)
$dizi = [3, 1, 2];
usort($dizi, function ($a, $b) { return $a <=> $b; });
echo implode(" ", $dizi), "\n";          // 1 2 3
if (true) echo f($g(2)), "\n";           // <4>
else echo "yok\n";
switch (1) { case 1: echo "bir\n"; break; }   // (ayni satirda iki deyim)
$x = match (2) { 1 => "a", default => "b" };  // "b"
PHP, null, 3],
    'a changed output claim' => ["<?php\necho 2 + 2, \"\\n\";   // 5\n", null,
        'claims the output "5", but it prints "4"'],
    'a changed value claim' => ["<?php\n\$s = ['su', 'cay'];\n\$son = array_pop(\$s);   // \"su\"\necho \$son;\n",
        null, 'claims the value "su", but it is "cay"'],
    'a string where a number is claimed' => ["<?php\n\$n = '42';   // 42\necho \$n;\n", null,
        'claims the value 42, but it is "42"'],
    'a plain-word comment is a claim' => ["<?php\nfseek(\$f = fopen('php://memory', 'r'), 1);   // bir bayt atla\necho 1;\n",
        null, 'claims the output "bir bayt atla", but it prints ""'],
    'a claim that never runs' => ["<?php\nif (false) {\n    echo 'a';   // a\n}\necho 'b';\n", null,
        'never ran'],
    'a claim after return' => ["<?php\nfunction f() {\n    return 1;   // bir\n}\necho f();\n", null,
        'cannot be checked'],
    'a form page before the script it posts to' => ["<!-- form.html -->\n<form action=\"kayit.php\" method=\"post\">\n"
        . "<input name=\"ad\">\n</form>\n\n<?php\n// kayit.php\nvar_dump(headers_sent());   // bool(false)\n"
        . "echo is_file(__DIR__ . '/form.html') ? \"form.html\\n\" : \"yok\\n\";   // form.html\n", null, 2],
    'several files run as their files' => [$threeFiles, null, 2],
    'several files, one claim wrong' => [str_replace('// "Ornek Site"', '// "Site"', $threeFiles),
        null, 'index.php:5 claims the value "Site"'],
    'an example that prints nothing' => ["<?php\n\$a = 1;   // 1\n", null, 'prints nothing'],
    'a warning' => ["<?php\necho \$tanimsiz;\n", null, 'Undefined variable'],
    'a claim where the example is only parsed' => ["<?php\necho 1;   // 1\n", 'bir sunucu',
        'only parses here'],
    'a parse-only example with notes' => ["<?php\necho 1;   // (1)\n", 'bir sunucu', 0],
    'a form field sent as an array' => ["<?php\necho trim(\$_POST['ad'] ?? ''), \".\\n\";\n", null,
        'with every form field sent as an array'],
    'a form field sent as a string' => ["<?php\n\$h = \$_POST['hobi'] ?? [];\nif (is_array(\$h)) echo count(\$h); else echo 0;\n"
        . "echo count(\$_POST['dil'] ?? []);\n", null, 'sent as a string'],
    'a second run that warns' => ["<?php\nmkdir(__DIR__ . '/yedek');\necho \"tamam\\n\";\n", null,
        'run again in the same folder'],
    'a second run that prints something else' => ["<?php\n\$f = __DIR__ . '/sayac.txt';\n"
        . "\$n = (int) @file_get_contents(\$f) + 1;\nfile_put_contents(\$f, \$n);\necho \$n, \"\\n\";\n",
        null, 'prints something else when run again'],
    'a second run that prints something else, and says why' => ["<?php\n\$f = __DIR__ . '/sayac.txt';\n"
        . "\$n = is_file(\$f) ? (int) file_get_contents(\$f) + 1 : 1;\nfile_put_contents(\$f, \$n);\n"
        . "echo \$n, \"\\n\";   // 1 (her çalıştırmada bir artar)\n// (her çalıştırmada bir artar: sayaç dosyada kalır)\n",
        null, 1],
    'the time printed without saying so' => ["<?php\necho time(), \"\\n\";\n", null,
        'prints something else when run again'],
    'a log line, stamped with the time, printed without saying so' => ["<?php\n"
        . "ini_set('error_log', __DIR__ . '/gunluk.log');\n@unlink(__DIR__ . '/gunluk.log');\n"
        . "error_log('bir olay');\necho file_get_contents(__DIR__ . '/gunluk.log');\n", null,
        'prints something else when run again'],
    'the time printed, and said so' => ["<?php\necho date('H:i:s'), \"\\n\";   // (her çalıştırmada o anki saat)\n",
        null, 0],
    'an exit status noted' => ["<?php\necho \"Hata\\n\";   // Hata\nexit(3); // (çıkış kodu 3)\n", null, 1],
    'two exit statuses noted' => ["<?php\nif (\$argc > 5) { exit(2); } // (çıkış kodu 2)\necho 1;\nexit(1); // (çıkış kodu 1)\n",
        null, 'notes two exit statuses'],
    'an exit status not noted' => ["<?php\necho \"Hata\\n\";\nexit(3);\n", null, 'exit status 3'],
    'a noted exit status the example does not end with' => ["<?php\nexit(\"Hata: yok\\n\"); // (çıkış kodu 1)\n",
        null, 'exit status 0 (expected 1)'],
    'a claim for each PHP version' => ["<?php\necho PHP_VERSION_ID >= 80400 ? 'yeni' : 'eski';   "
        . "// PHP 8.2: eski | PHP 8.4: yeni\n", null, 1],
    'a claim for each PHP version, the sides swapped' => ["<?php\necho PHP_VERSION_ID >= 80400 ? 'yeni' : 'eski';   "
        . "// PHP 8.2: yeni | PHP 8.4: eski\n", null, 'claims the output'],
    'a run that fails only among many at once' => [<<<'PHP'
<?php
// (aynı anda 50 kez çalıştırılabilir)
$f = fopen(__DIR__ . '/sayac.txt', 'c+');
flock($f, LOCK_EX);
$n = (int) stream_get_contents($f) + 1;
ftruncate($f, 0);
rewind($f);
fwrite($f, (string) $n);
flock($f, LOCK_UN);
fclose($f);
echo "$n. ziyaret\n";
// (her çalıştırmada bir artar: sayaç dosyada kalır)
exit($n === 20 ? 3 : 0);
PHP, null, 'run 50 times at once, run'],
    'a locked counter run 50 times at once' => [<<<'PHP'
<?php
// (aynı anda 50 kez çalıştırılabilir)
$f = fopen(__DIR__ . '/sayac.txt', 'c+');
flock($f, LOCK_EX);
$n = (int) stream_get_contents($f) + 1;
ftruncate($f, 0);
rewind($f);
fwrite($f, (string) $n);
flock($f, LOCK_UN);
fclose($f);
echo $n, "\n";   // 51
// (her çalıştırmada bir artar: sayaç dosyada kalır)
PHP, null, 1],
    'a form checked for types' => [<<<'PHP'
<?php
$ad = $_POST['ad'] ?? '';
$ad = is_string($ad) ? trim($ad) : '';
echo "[$ad]\n";
PHP, null, 0],
];

$failed = 0;
foreach ($cases as $name => [$code, $need, $expected]) {
    $result = checkExample(['heading' => 'Örnek:', 'need' => $need, 'code' => $code], $recorder);
    $all = array_merge($result['problems'], $result['twice']);
    $said = implode("\n", $all);
    $ok = is_int($expected)
        ? $all === [] && $result['claims'] === ($need === null ? $expected : 0)
        : str_contains($said, $expected);
    if ($ok) {
        echo "PASS: $name\n";
    } else {
        ++$failed;
        echo "FAIL: $name: expected ", is_int($expected) ? "$expected claims to hold" : "\"$expected\"",
            ", got {$result['claims']} claims and:\n    ", $said === '' ? '(no problem)' : $said, "\n";
    }
}

// Headings: each starts an example; the need line belongs to the first example after it.
$lesson = "Baslik\n\nMetin.\n\nBu örnek tek başına çalışmaz: bir sunucu.\n\nÖrnek (sunucuyla):\n<?php\necho 1;\n\n"
    . "Örnek (tek başına):\n<?php\necho 2;\n";
$found = examples($lesson);
$shape = array_map(fn ($e) => [$e['need'], trim($e['code'])], $found);
if ($shape === [['bir sunucu.', "<?php\necho 1;"], [null, "<?php\necho 2;"]]) {
    echo "PASS: two examples, the need line with the first\n";
} else {
    ++$failed;
    echo "FAIL: examples() read ", json_encode($shape), "\n";
}

// Section headings end an example, so prose can follow it; a line that only starts with one
// of those words is code.
$lesson = "Baslik\n\nMetin.\n\nÖrnek:\n<?php\necho 1;\nAçıklama için\n\nAçıklama\nBu örnek tek başına çalışmaz: "
    . "sunucu.\nÖrnek (ikinci):\n<?php\necho 2;\nSık yapılan hata\nMetin.\nÖrnek (Sık yapılan hata):\n<?php\necho 3;\n"
    . "Alıştırma\nGörev.\nÖrnek (Alıştırmanın çözümü):\n<?php\necho 4;\n";
$shape = array_map(fn ($e) => [$e['need'], trim($e['code'])], examples($lesson));
if ($shape === [[null, "<?php\necho 1;\nAçıklama için"], ['sunucu.', "<?php\necho 2;"],
    [null, "<?php\necho 3;"], [null, "<?php\necho 4;"]]) {
    echo "PASS: Açıklama, Sık yapılan hata and Alıştırma end an example\n";
} else {
    ++$failed;
    echo "FAIL: examples() read ", json_encode($shape, JSON_UNESCAPED_UNICODE), "\n";
}

$checks = 2;
/** One named check of the lesson rules: $ok, or what was seen instead. */
$check = function (string $name, bool $ok, mixed $seen) use (&$failed, &$checks): void {
    ++$checks;
    if ($ok) {
        echo "PASS: $name\n";
    } else {
        ++$failed;
        echo "FAIL: $name: got ", json_encode($seen, JSON_UNESCAPED_UNICODE), "\n";
    }
};

// A lesson's shape. The good lesson has 300 words of prose exactly; code does not count.
$words = implode(' ', array_fill(0, 289, 'söz'));
$good = "Başlık Bir İki\n\n$words\n\nÖrnek:\n<?php\necho 'bir iki üç dört beş altı yedi sekiz';\n"
    . "Açıklama\nBir iki.\n\nSık yapılan hata\nÜç dört.\n\nAlıştırma\nBeş altı.\n\n"
    . "Örnek (Alıştırmanın çözümü):\n<?php\necho 1;\n";
$asLesson = fn (string $t) => str_replace("\n", "\r\n", iconv('UTF-8', 'WINDOWS-1254', $t));
$shape = structureProblems($asLesson($good));
$check('a lesson of 300 words of prose, both sections and a solution', $shape['problems'] === []
    && $shape['words'] === 300, $shape);
$bad = [
    'one word short' => [str_replace("söz\n", "\n", $good), 'has 299 words of prose'],
    'no common mistakes' => [str_replace("Sık yapılan hata\n", "Sık yapılan hatalar\n", $good),
        'no line "Sık yapılan hata"'],
    'no exercise' => [str_replace("Alıştırma\n", "Alıştırma:\n", $good), 'no line "Alıştırma"'],
    'a solution that is not PHP' => [str_replace("<?php\necho 1;\n", "echo 1\n", $good),
        'no PHP example "Örnek (Alıştırmanın çözümü):"'],
    'a solution under another heading' => [str_replace('(Alıştırmanın çözümü)', '(çözüm)', $good),
        'no PHP example'],
    'the exercise before the mistakes' => [str_replace(["Sık yapılan hata\nÜç dört.", "Alıştırma\nBeş altı."],
        ["Alıştırma\nÜç dört.", "Sık yapılan hata\nBeş altı."], $good), 'comes after "Alıştırma"'],
    'no blank line after the title' => [str_replace("Başlık Bir İki\n\n", "Başlık Bir İki\nSöz söz\n", $good),
        'does not start with its title'],
];
foreach ($bad as $name => [$text, $expected]) {
    $said = implode("\n", structureProblems($asLesson($text))['problems']);
    $check("a lesson with $name", str_contains($said, $expected), $said);
}
foreach (['LF alone' => str_replace("\r\n", "\n", $asLesson($good)),
          'CR alone' => str_replace("\r\n", "\r", $asLesson($good))] as $name => $bytes) {
    $said = implode("\n", structureProblems($bytes)['problems']);
    $check("line breaks of $name", str_contains($said, 'other than CR LF'), $said);
}
$said = structureProblems("\x81" . $asLesson($good))['problems'];
$check('a byte Windows-1254 does not have', $said === ['is not Windows-1254 text'], $said);
$said = implode("\n", structureProblems($asLesson(str_replace('Bir iki.', str_repeat('a', 2001), $good)))['problems']);
$check('a line over 2,000 bytes', str_contains($said, '2001 bytes long'), $said);

// Turkish in examples: text is read, names, SQL, files and variables are not.
$code = <<<'PHP'
<?php
// Kullanici bilgisi
$kullanici = $_POST['kullanici'] ?? 'misafir';
echo "Gecersiz istek: $kullanici\n";
echo "<p>Hos geldin</p>";
$db->query("SELECT sifre FROM ogrenci WHERE ad = ?");
include 'ornek.php';
echo "dogru_mu: {$sayi}", PHP_EOL;   // (sayi/deger)
?>
<b>Tesekkurler!</b>
PHP;
$found = [];
foreach (exampleTexts($code) as $t) {
    array_push($found, ...foldedWords($t));
}
$check('folded words in comments, strings and HTML, not in names, SQL or file names',
    $found === ['Kullanici', 'Gecersiz', 'Hos', 'Tesekkurler'], $found);
$found = foldedWords('Geçersiz istek, teşekkürler; doğru, öğrenci için çok güzel; array, once, sec; ILIK, KDV_ORANI');
$check('Turkish written with its letters, and English words, pass', $found === [], $found);
$lesson = "tamsayı Başlık\n\nBir tamsayı, söz dizimi.\n\nÖrnek:\n<?php\n\$sozdizimi = 1; // (tamsayı)\n"
    . "echo 1;\nAçıklama\nBir km/s ve 90 km/sa; İnternet'te, bu internet. İnternet her yerde.\n";
$said = termProblems($lesson, 5);
$check('terms in prose, not in the title or the code', $said === [
    'line 3 writes "tamsayı" (the course writes "tam sayı")',
    'line 10 writes "km/s" (the course writes "km/sa")',
    'line 10 writes "İnternet\'" (the course writes "internet")'], $said);
// One term per concept: each wrong form is caught, and the right one passes.
$terms = [
    'Bu kitaplığı kurun.' => 'Bu kütüphaneyi kurun.',
    'Adsız fonksiyonlar bir değişkende durur.' => 'Anonim fonksiyonlar bir değişkende durur.',
    'KDV dahil fiyat.' => 'KDV dâhil fiyat; dahili bir ağ.',
    'Yalnızca İngiliz harfleri geçer.' => 'Yalnızca ASCII harfleri geçer.',
    'Form GET yöntemiyle gönderilir.' => 'Form GET metoduyla gönderilir; bu yöntem kolaydır.',
    'Sınıfın yöntemleri çağrılır.' => 'Sınıfın metotları çağrılır.',
    'Nesnenin özellikleri ve yöntemleri.' => 'Nesnenin özellikleri ve metotları.',
    'Kurucu yöntem kendiliğinden çalışır.' => 'Kurucu metot kendiliğinden çalışır.',
    'hizlan() ve dur() gibi yöntemler.' => 'hizlan() ve dur() gibi metotlar.',
    'Bu metodlar nesneye aittir.' => 'Bu metotlar nesneye aittir.',
    'Bu işlevi çağırın.' => 'Bu fonksiyonu çağırın.',
];
foreach ($terms as $wrong => $right) {
    $said = [termProblems("T\n\n$wrong\n", 5), termProblems("T\n\n$right\n", 5)];
    $check("the term in \"$wrong\"", $said[0] !== [] && $said[1] === [], $said);
}
$said = [termProblems("T\n\nİşleçler (operatör).\n", 21), termProblems("T\n\noperatör operatör\n", 21),
    termProblems("T\n\nİşleçler (operatör).\n", 22)];
$check('lesson 21 may write operatör once', array_map('count', $said) === [0, 1, 1], $said);

// Lesson 4's install lines.
$got = installedExtensions("Kurulum:\nsudo apt install -y php-cli php8.2-mbstring apache2\n"
    . "apt-get install php-sqlite3 php-mysql   # veritabanı\n");
$check('install lines give php-cli\'s modules and the packages\' in load order',
    $got['problems'] === [] && array_slice($got['extensions'], count(PHP_CLI_EXTENSIONS))
        === ['mbstring', 'pdo_sqlite', 'sqlite3', 'mysqlnd', 'mysqli', 'pdo_mysql']
        && in_array('pdo', $got['extensions'], true), $got);
$got = installedExtensions("sudo apt install php php-xdebug\n")['problems'];
$check('no php-cli, and a package the test does not know', $got === [
    'does not install php-cli, which runs the examples',
    'installs php-xdebug, which this test does not know'], $got);
$got = installedExtensions("php -v\n")['problems'];
$check('no install line', $got === ['has no "apt install" line'], $got);

// A claim of each side, read for the PHP named, whichever PHP runs this test.
$code = "<?php\necho PHP_MAJOR_VERSION;   // PHP 8.2: eski | PHP 8.4: yeni (sürüme göre)\n";
$said = [instrument($code, 80226)['claims'][2]['text'] ?? null, instrument($code, 80400)['claims'][2]['text'] ?? null,
    instrument($code, 80500)['claims'][2]['text'] ?? null];
$check('a claim per PHP version read for 8.2, 8.4 and later', $said === ['eski', 'yeni (sürüme göre)',
    'yeni (sürüme göre)'], $said);

// An example reaches no network, not even the loopback of the machine running the test.
$server = stream_socket_server('tcp://127.0.0.1:0', $errno, $error);
$port = parse_url('tcp://' . stream_socket_get_name($server, false), PHP_URL_PORT);
$result = checkExample(['heading' => 'Örnek:', 'need' => null, 'code' => "<?php\n"
    . "// (aynı anda 50 kez çalıştırılabilir)\n"
    . "\$baglandi = @stream_socket_client('tcp://127.0.0.1:$port', \$n, \$m, 5) !== false;\n"
    . "var_dump(\$baglandi);   // bool(false)\nexit(\$baglandi ? 4 : 0);\n"], $recorder);
if (offline() === []) {
    echo "SKIP: an example reaches no network (unshare is not allowed here)\n";
} else {
    $check('an example reaches no network', $result['problems'] === [] && $result['claims'] === 1, $result);
}
fclose($server);

// The order of the lessons: what lesson n's examples use, against the lesson teaching it.
$order = [
    // [lesson, prose, code, expected: the constructs flagged]
    'a construct of an earlier lesson' => [40, '', "<?php\nforeach ([1, 2] as \$n) { echo \$n; }\n", []],
    'a construct of a later lesson' => [30, '', "<?php\nfunction f(\$a) { return \$a; }\necho f(1);\n",
        ['fonksiyon tanımlama']],
    'a closure is not a declaration' => [38, '', "<?php\n\$f = function (\$a) use (\$b) { return \$a; };\n", []],
    'a forward note' => [30, "Önden bir not: fonksiyon tanımlama (36. derste) bir işe ad verip onu yeniden kullanmamızı sağlar.\n",
        "<?php\nfunction f(\$a) { return \$a; }\necho f(1);\n", []],
    'a forward note naming the wrong lesson' => [30,
        "Önden bir not: fonksiyon tanımlama (37. derste) bir işe ad verip onu yeniden kullanmamızı sağlar.\n",
        "<?php\nfunction f(\$a) { return \$a; }\necho f(1);\n", ['fonksiyon tanımlama']],
    'a forward note that does not say what it does' => [30, "Önden bir not: fonksiyon tanımlama (36. derste).\n",
        "<?php\nfunction f(\$a) { return \$a; }\necho f(1);\n", ['fonksiyon tanımlama']],
    'a forward note inside a line of prose' => [30,
        "Bakın: Önden bir not: fonksiyon tanımlama (36. derste) bir işe ad verip onu yeniden kullanmamızı sağlar.\n",
        "<?php\nfunction f(\$a) { return \$a; }\necho f(1);\n", ['fonksiyon tanımlama']],
    'a do loop\'s while is not a while loop' => [29, '', "<?php\n\$i = 0;\ndo { \$i++; } while (\$i < 3);\necho \$i;\n", []],
    'a lookaround in a pattern' => [92, '', "<?php\necho preg_match('/a(?=b)/', 'ab');\n", ['ileri bakış']],
    'array literals and indexing' => [15, '', "<?php\n\$a = [1];\necho \$a[0];\n", ['dizi']],
    'a type that may be null, a union, mixed' => [35, '',
        "<?php\nfunction f(?int \$a, int|string \$b, mixed \$c): ?int { return \$a; }\n",
        ['fonksiyon tanımlama', 'tür bildirimi', 'boş olabilen tür', 'birleşik tür', 'mixed türü']],
];
// What the tokens show: code => [features it has, features it has not].
$shapes = [
    'do { $i++; } while ($i < 3);' => [['T_DO'], ['while-loop']],
    'do $i++; while ($i < 3);' => [['T_DO'], ['while-loop']],
    'while ($i < 3) { $i++; }' => [['while-loop'], ['T_DO']],
    'if ($i) { $i = 0; } while ($i < 3) { $i++; }' => [['while-loop'], ['T_DO']],
    '$a = [1]; echo $a[0];' => [['array-literal', 'index'], []],
    'echo $a[0];' => [['index'], ['array-literal']],
    '$a = array(1);' => [['array-literal'], ['index']],
    'echo "x $a {$b}";' => [['interpolation'], []],
    'echo \'x $a\', $b;' => [[], ['interpolation']],
    'function f() { static $n = 0; }' => [['static-variable', 'function-declaration'], ['closure']],
    '$f = function ($a) use ($b) { return $a; };' => [['closure', 'closure-use'], ['function-declaration']],
    'function f(int $a = 1): int { return $a; }' => [['function-declaration', 'parameter-type',
        'default-argument', 'return-type'], ['closure', 'closure-use', 'nullable-type']],
    'function f(?int $a, int|string $b, mixed $c) {}' => [['nullable-type', 'union-type', 'mixed-type'], []],
    '$x = $a ? $b : $c; $y = $a | $b;' => [[], ['nullable-type', 'union-type']],
    'function f($a = PHP_INT_SIZE > 4 ? 1 : 2) {}' => [['default-argument'], ['nullable-type']],
    'preg_match(\'/(?<=a)b/\', $s);' => [['regex-lookaround', 'call:preg_match'], []],
    'preg_match(\'/(?!a)b/\', $s);' => [['regex-lookaround'], []],
    'preg_match(\'/(?:a)b/\', $s);' => [[], ['regex-lookaround']],
    '$p = new PDO(\'x\'); $p->prepare(\'y\'); Sinif::yap();' => [['new:pdo', 'method:prepare'],
        ['call:prepare', 'call:yap', 'call:pdo']],
];
foreach ($shapes as $code => [$has, $hasNot]) {
    $got = array_keys(features("<?php\n$code\n"));
    $wrong = array_merge(array_diff($has, $got), array_intersect($hasNot, $got));
    $check("features of $code", $wrong === [], $wrong);
}

foreach ($order as $name => [$n, $prose, $code, $expected]) {
    $lesson = "Başlık\n\n{$prose}Metin.\n\nÖrnek:\n$code\nAçıklama\nSon.\n";
    preg_match_all('/uses (.+?), (?:taught|which)/u', implode("\n", orderProblems($lesson, $n)), $m);
    $got = array_values(array_unique($m[1]));
    $check("order: $name", $got === $expected, $got);
}

// A construct no lesson teaches yet is flagged wherever it is used, and no note lets it by.
$untaught = [['id' => 'x', 'name' => 'ileri bakış', 'lesson' => null, 'uses' => ['regex-lookaround']]];
$lesson = "Başlık\n\nÖnden bir not: ileri bakış (107. derste) bir desenin ardından ne geldiğine bakar.\n\n"
    . "Örnek:\n<?php\necho preg_match('/a(?=b)/', 'ab');\n";
$said = orderProblems($lesson, 107, $untaught);
$check('a construct no lesson teaches', count($said) === 1 && str_contains($said[0], 'which no lesson teaches'), $said);

// The drivers on a small course of their own: a good one passes, and each broken one fails
// for its fault. The real pending list does not apply to it.
$fixtures = sys_get_temp_dir() . '/phpd-selftest-' . bin2hex(random_bytes(6));
mkdir($fixtures, 0700);
$noPending = "$fixtures/pending.php";
file_put_contents($noPending, "<?php\nreturn [];\n");
$words = implode(' ', array_fill(0, 300, 'söz'));
$lessonOf = fn (string $example) => ("Başlık\n\n$words\n\nÖrnek:\n$example\n"
    . "Sık yapılan hata\nÜç dört.\n\nAlıştırma\nBeş altı.\n\nÖnce kendiniz deneyin.\n"
    . "Örnek (Alıştırmanın çözümü):\n<?php\necho \"4\\n\";   // 4\n");
// The examples' driver runs what it finds, so its courses hold one or two PHP examples and
// otherwise a shell line, which it reads and leaves alone.
$shellLesson = "Başlık\n\nÖrnek:\n$ php ornek.php\n";
$courses = [
    'good' => [],
    'examples-good' => array_fill(2, 105, $shellLesson),
    'examples-no-107' => array_fill(2, 105, $shellLesson) + [107 => null],
    'examples-no-claims' => [1 => str_replace('   // ', '   # ', $lessonOf("<?php\necho 1;\n"))]
        + array_fill(2, 106, $shellLesson),
    'no-107' => [107 => null],
    'term' => [50 => str_replace('Üç dört.', 'Bu kitaplık işe yarar.', $lessonOf("<?php\necho 1;   // 1\n"))],
    'ahead' => [5 => $lessonOf("<?php\nfunction f() { return 1; }\necho f();   // 1\n")],
    'long-line' => [3 => str_replace('Üç dört.', str_repeat('a', 2000), $lessonOf("<?php\necho 1;   // 1\n"))],
    'longer-line' => [3 => str_replace('Üç dört.', str_repeat('a', 2001), $lessonOf("<?php\necho 1;   // 1\n"))],
];
foreach ($courses as $course => $changed) {
    mkdir("$fixtures/$course");
    for ($n = 1; $n <= 107; ++$n) {
        $bytes = array_key_exists($n, $changed) ? $changed[$n] : $lessonOf("<?php\necho 1;   // 1\n");
        if ($bytes !== null) {
            file_put_contents("$fixtures/$course/$n.txt", $asLesson($bytes));
        }
    }
}
// course, driver and its arguments => [exit status, words its output must hold]
$runs = [
    ['good', 'check_lessons.php', 'structure', 0, '107 passed, 0 failed'],
    ['good', 'check_lessons.php', 'turkish', 0, '107 passed, 0 failed'],
    ['good', 'lesson_order.php', null, 0, '107 passed, 0 failed'],
    ['examples-good', 'run_examples.php', null, 0,
        "4 examples run, 4 claims checked, 0 only parsed, 105 not PHP; 0 pending a fix for their second run\n"
        . '4 passed, 0 failed'],
    ['no-107', 'check_lessons.php', 'structure', 1, 'dersler/107.txt cannot be read'],
    ['no-107', 'lesson_order.php', null, 1, 'dersler/107.txt cannot be read'],
    ['examples-no-107', 'run_examples.php', null, 1, "FAIL: dersler/107.txt cannot be read\n"
        . "2 examples run, 2 claims checked, 0 only parsed, 105 not PHP; 0 pending a fix for their second run\n"
        . '2 passed, 1 failed'],
    ['term', 'check_lessons.php', 'turkish', 1, 'FAIL: dersler/50.txt'],
    ['ahead', 'lesson_order.php', null, 1, 'FAIL: dersler/5.txt'],
    ['long-line', 'check_lessons.php', 'structure', 0, '107 passed, 0 failed'],
    ['longer-line', 'check_lessons.php', 'structure', 1, 'line 10 is 2001 bytes long'],
    ['examples-no-claims', 'run_examples.php', null, 1, 'no claim was found'],
];
$running = [];
foreach ($runs as $k => [$course, $driver, $mode]) {
    $command = array_merge([PHP_BINARY, __DIR__ . "/$driver"], $mode === null ? [] : [$mode],
        ["$fixtures/$course"]);
    $env = ['PATH' => getenv('PATH') ?: '/usr/bin:/bin', 'PHPD_PENDING' => $noPending];
    $running[$k] = proc_open($command, [0 => ['file', '/dev/null', 'r'],
        1 => ['file', "$fixtures/$k.out", 'w'], 2 => ['file', "$fixtures/$k.out", 'a']], $pipes, null, $env);
}
foreach ($runs as $k => [$course, $driver, $mode, $status, $words]) {
    $got = proc_close($running[$k]);
    $out = (string) file_get_contents("$fixtures/$k.out");
    $check("$driver" . ($mode === null ? '' : " $mode") . " on the $course course",
        $got === $status && str_contains($out, $words), "exit $got: " . firstLines($out
            . "\n" . implode("\n", array_slice(explode("\n", trim($out)), -3)), 3));
}
// Lessons checked side by side print what one process checking them in turn prints, in the
// same order: in a course of shell lines, which take no time, and a few PHP examples, some
// failing, a lesson's lines printed when it is done rather than in turn go astray.
$mixed = "$fixtures/examples-mixed";
mkdir($mixed);
for ($n = 1; $n <= 107; ++$n) {
    $example = "<?php\necho $n;   // " . ($n % 30 === 1 ? 'yanlış' : $n) . "\n";
    file_put_contents("$mixed/$n.txt", $asLesson($n % 15 === 1 ? "Başlık\n\nÖrnek:\n$example" : $shellLesson));
}
$outputs = [];
foreach (['1', '5'] as $jobs) {
    $env = ['PATH' => getenv('PATH') ?: '/usr/bin:/bin', 'PHPD_PENDING' => $noPending, 'PHPD_JOBS' => $jobs];
    $process = proc_open([PHP_BINARY, __DIR__ . '/run_examples.php', $mixed], [0 => ['file', '/dev/null', 'r'],
        1 => ['file', "$fixtures/jobs$jobs.out", 'w'], 2 => ['file', "$fixtures/jobs$jobs.out", 'a']], $pipes, null, $env);
    $outputs[$jobs] = [proc_close($process), (string) file_get_contents("$fixtures/jobs$jobs.out")];
}
$check('lessons side by side print what lessons in turn print', $outputs['1'] === $outputs['5']
    && $outputs['1'][0] === 1 && str_contains($outputs['1'][1], '4 passed, 4 failed'), $outputs['1'] === $outputs['5']
    ? firstLines($outputs['1'][1], 3) : array_map(fn ($o) => firstLines($o[1], 3), $outputs));
removeTree($fixtures);

echo $checks + count($cases) - $failed, " passed, $failed failed\n";
exit($failed === 0 ? 0 : 1);
