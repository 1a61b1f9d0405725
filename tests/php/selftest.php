<?php
// The course test's own test: small examples, each with what the test must say about it.
// A checker that passed everything, or that read claims loosely, fails here.

declare(strict_types=1);

require __DIR__ . '/examples.php';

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
echo time(), "\n";           // (ornegin 1710500000)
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
    $said = implode("\n", $result['problems']);
    $ok = is_int($expected)
        ? $result['problems'] === [] && $result['claims'] === ($need === null ? $expected : 0)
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

echo count($cases) + 2 - $failed, " passed, $failed failed\n";
exit($failed === 0 ? 0 : 1);
