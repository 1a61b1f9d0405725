// SPDX-FileCopyrightText: 2026 PHP Dersleri Team
// SPDX-License-Identifier: MIT
#include "lessons/catalogue.h"

#include "lessons/lessonpath.h"

#include <array>
#include <cstddef>

namespace lessons {
namespace {

// Captions are kept exactly as the course's titles were published, misspellings included
// ("lişkili", "file_exits()"): the reader shows the course, it does not edit it.
constexpr std::array<LessonTitle, LastLesson - FirstLesson + 1> Catalogue{{
    {1, 2, "PHP'ye Giriş", 12, 9, TitleStyle::Heading, true},
    {2, 3, "PHP ve Veritabanı", 12, 23, TitleStyle::Item, true},
    {3, 4, "PHP ve Web Sunucusu", 12, 38, TitleStyle::Item, true},
    {4, 5, "Unix/Linux Sistemleri", 12, 54, TitleStyle::Item, true},
    {5, 6, "Linux'ta program derlediniz mi?", 12, 69, TitleStyle::Item, true},
    {6, 9, "Güvenli socket ve Int Erişimi", 12, 87, TitleStyle::Item, true},
    {7, 10, "Windows-PWS ve IIS", 12, 103, TitleStyle::Item, true},
    {8, 11, "IIS 4.0 ve 5.0", 12, 119, TitleStyle::Item, true},
    {9, 12, "Browser Yetenek Dosyası:", 12, 135, TitleStyle::Item, true},
    {10, 13, "PWS 4.0", 12, 151, TitleStyle::Item, true},
    {11, 14, "Windows'da Apache!", 12, 167, TitleStyle::Item, true},
    {12, 7, "Windows'da MySQL", 12, 185, TitleStyle::Item, true},
    {13, 15, "PHP'nin Yapı Taşları", 12, 202, TitleStyle::Heading, true},
    {14, 16, "PHP programını durdurmak", 12, 218, TitleStyle::Item, true},
    {15, 17, "Değişkenler", 12, 234, TitleStyle::Item, true},
    {16, 18, "Veri Türleri", 12, 250, TitleStyle::Item, true},
    {17, 19, "Tür Değiştirme", 12, 266, TitleStyle::Item, true},
    {18, 20, "Fonksiyon", 12, 282, TitleStyle::Item, true},
    {19, 21, "Escape", 12, 298, TitleStyle::Item, true},
    {20, 53, "Dört yararlı fonksiyon", 12, 316, TitleStyle::Item, true},
    {21, 22, "İşlemciler (Operatörler)", 12, 330, TitleStyle::Item, true},
    {22, 23, "Bir Arttırmak veya Azaltmak için", 12, 343, TitleStyle::Item, true},
    {23, 24, "Sabit Değerler", 12, 359, TitleStyle::Item, true},
    {24, 25, "Tarih ve saat Verisi", 12, 375, TitleStyle::Item, true},
    {25, 26, "PHP'de Prog. Denetimi", 12, 391, TitleStyle::Heading, true},
    {26, 27, "if Deyimi", 12, 407, TitleStyle::Item, true},
    {27, 28, "switch deyimi", 12, 423, TitleStyle::Item, true},
    {28, 29, "switch için kısa yol", 175, 7, TitleStyle::Item, true},
    {29, 30, "Döngüler", 175, 20, TitleStyle::Item, false},
    {30, 8, "while döngüsü", 175, 34, TitleStyle::Item, true},
    {31, 31, "do..while", 175, 48, TitleStyle::Item, true},
    {32, 32, "for döngüsü", 175, 63, TitleStyle::Item, true},
    {33, 33, "foreach", 175, 79, TitleStyle::Item, true},
    {34, 34, "Döngüyü sona erdirmek için: break", 175, 95, TitleStyle::Item, true},
    {35, 35, "Döngüyü sürdürmek için: continue", 175, 111, TitleStyle::Item, true},
    {36, 36, "Fonksiyonlar", 175, 127, TitleStyle::Heading, true},
    {37, 37, "Fonksiyona varsayılan değer verebiliriz", 175, 143, TitleStyle::Item, true},
    {38, 38, "Değişkenlerin kapsamı: global ve static", 175, 159, TitleStyle::Item, true},
    {39, 39, "Dizi Değişkenler", 175, 175, TitleStyle::Heading, true},
    {40, 40, "Dizi Değişken Oluşturalım", 175, 191, TitleStyle::Item, true},
    {41, 41, "Dizi değişkenleri kullanalım", 175, 207, TitleStyle::Item, true},
    {42, 42, "Dizi Değişkenlerin Düzenlenmesi", 175, 223, TitleStyle::Item, true},
    {43, 43, "Dizileri birleştirme: array_merge()", 175, 239, TitleStyle::Item, true},
    {44, 44, "Dizilere değişken ekleme: array_push()", 175, 255, TitleStyle::Item, true},
    {45, 45, "Dizinin ilk elemanını silme: array_shift()", 175, 271, TitleStyle::Item, true},
    {46, 46, "Diziden kesit alma: array_slice()", 175, 287, TitleStyle::Item, true},
    {47, 47, "Dizileri sıralama: sort() ve rsort()", 175, 303, TitleStyle::Item, true},
    {48, 48, "lişkili dizileri sıralama: asort() ve ksort()", 175, 316, TitleStyle::Item, true},
    {49, 49, "Nesneler", 175, 332, TitleStyle::Heading, true},
    {50, 50, "Bir Nesne Oluşturalım", 175, 348, TitleStyle::Item, true},
    {51, 51, "PHP İşbaşında", 175, 364, TitleStyle::Heading, true},
    {52, 52, "Formlar", 175, 380, TitleStyle::Item, true},
    {53, 106, "Form'dan GET Metoduyla Gelen Bilgiler", 175, 399, TitleStyle::Item, true},
    {54, 105, "URL Kodları", 175, 415, TitleStyle::Item, true},
    {55, 104, "Form'dan POST Metoduyla Gelen Bilgiler", 377, 5, TitleStyle::Item, true},
    {56, 102, "Form ile işlemciyi Birleştirelim", 377, 20, TitleStyle::Item, true},
    {57, 103, "Dosya \"çıkartma\"", 377, 36, TitleStyle::Item, true},
    {58, 101, "Dosya İşlemleri", 377, 52, TitleStyle::Heading, true},
    {59, 100, "Harici Dosya (include)", 377, 68, TitleStyle::Item, true},
    {60, 113, "include mu, require mı?", 377, 87, TitleStyle::Item, true},
    {61, 112, "Dosyalar hakkında bilgi", 377, 103, TitleStyle::Item, true},
    {62, 111, "Dosya var mı? file_exits()", 377, 116, TitleStyle::Item, true},
    {63, 109, "Dosya mı, dizin mi? is_file() ve is_dir()", 377, 132, TitleStyle::Item, true},
    {64, 110, "Dosya okunabilir mi? is_readable()", 377, 148, TitleStyle::Item, true},
    {65, 120, "Dosya yazılabilir mi? is_writable()", 377, 164, TitleStyle::Item, true},
    {66, 119, "Dosya çalıştırılabilir mi? is_executable()", 377, 180, TitleStyle::Item, true},
    {67, 118, "Dosya boyutu: filesize()", 377, 196, TitleStyle::Item, true},
    {68, 117, "Dosyaya son erişim tarihi:", 377, 212, TitleStyle::Item, true},
    {69, 116, "Dosyalar oluşturma ve silme", 377, 231, TitleStyle::Item, true},
    {70, 115, "Dosya açma", 377, 247, TitleStyle::Item, true},
    {71, 114, "Bir Fonksiyonu durdurmak için: Öl!", 377, 260, TitleStyle::Item, true},
    {72, 108, "Dosya okuma: fgets(), fread() ve fgetc()", 377, 276, TitleStyle::Item, true},
    {73, 107, "fseek() ile ölçü belirleme", 377, 292, TitleStyle::Item, true},
    {74, 129, "Dosyaya yazma ve ek yapma", 377, 308, TitleStyle::Item, true},
    {75, 128, "Kullanımdaki dosyayı kilitleyin!", 377, 324, TitleStyle::Item, true},
    {76, 127, "Dizinlerle İşlemler", 377, 340, TitleStyle::Item, true},
    {77, 126, "Dizin içeriğini listeleme:", 377, 356, TitleStyle::Item, true},
    {78, 125, "Dizin oluşturma: mkdir()", 377, 375, TitleStyle::Item, true},
    {79, 124, "Dizin silme: rmdir()", 377, 391, TitleStyle::Item, true},
    {80, 123, "Bir Dosya İşlemi Örneği: Konuk Defteri", 377, 404, TitleStyle::Item, true},
    {81, 122, "Metin Düzenleme ve Düzenli İfadeler", 377, 420, TitleStyle::Heading, true},
    {82, 121, "Temel Alfanümerik Fonk.", 609, 4, TitleStyle::Heading, true},
    {83, 156, "substr()", 609, 18, TitleStyle::Item, true},
    {84, 155, "trim()", 609, 34, TitleStyle::Item, true},
    {85, 154, "chr()", 609, 50, TitleStyle::Item, true},
    {86, 153, "ord()", 609, 66, TitleStyle::Item, true},
    {87, 152, "strlen()", 609, 85, TitleStyle::Item, true},
    {88, 151, "printf() ve sprintf()", 609, 101, TitleStyle::Item, true},
    {89, 150, "number_format()", 609, 114, TitleStyle::Item, true},
    {90, 149, "Tarih ve Saat Düzenleme", 609, 130, TitleStyle::Item, true},
    {91, 148, "Düzenli İfadeler", 609, 146, TitleStyle::Item, true},
    {92, 147, "Eşleştirme deyimleri ve işaretler", 609, 162, TitleStyle::Item, true},
    {93, 146, "Düzenli İfadelerde Özel Karakterler", 609, 178, TitleStyle::Item, true},
    {94, 145, "Karakter Grupları", 609, 194, TitleStyle::Item, true},
    {95, 144, "Düzenli İfade Fonksiyonları", 609, 210, TitleStyle::Item, true},
    {96, 143, "ereg() ve eregi()", 609, 229, TitleStyle::Item, true},
    {97, 142, "ereg_replace() ve eregi_replace()", 609, 245, TitleStyle::Item, true},
    {98, 141, "split()", 609, 258, TitleStyle::Item, true},
    {99, 140, "sql_regcase()", 609, 274, TitleStyle::Item, true},
    {100, 139, "PHP ile Veritabanı", 609, 290, TitleStyle::Heading, true},
    {101, 138, "MySQL Veritabanı", 609, 306, TitleStyle::Heading, true},
    {102, 137, "mySQL veri türleri", 609, 322, TitleStyle::Heading, true},
    {103, 136, "PHP-MySQL İlişkisi", 609, 338, TitleStyle::Heading, true},
    {104, 135, "PHP'de Güvenlik", 609, 354, TitleStyle::Heading, true},
    {105, 134, "Parola ve SSL", 609, 373, TitleStyle::Item, true},
    {106, 133, "Tırnak İşareti Sorunu", 609, 389, TitleStyle::Item, true},
    {107, 132, "PHP Kaynakları", 609, 402, TitleStyle::Heading, true},
}};

// The array's length comes from FirstLesson and LastLesson, not from the rows, so the array itself
// refuses only a row too many. With a row too few it is filled up with zeroed entries, and this
// check finds them: drop the row of lesson 107 and Catalogue[106].lesson is 0 where 107 is
// expected. Duplicates and swapped rows fail too: with lessons 12 and 13 exchanged, index 11 holds
// 13 instead of 12. Labels, positions and captions are not looked at, so a slip there still
// compiles.
constexpr bool inLessonOrder() {
    for (std::size_t i = 0; i < Catalogue.size(); ++i) {
        // Index 0 has to hold lesson 1, index 28 lesson 29. The cast keeps the sum and the
        // comparison in int; with a plain std::size_t both sides would be compared as unsigned
        // numbers.
        if (Catalogue[i].lesson != FirstLesson + static_cast<int>(i))
            return false;
    }
    return true;
}
// The compiler runs the function here, so the check costs the program nothing. Raising LastLesson
// to 108 without adding a row stops the build at this line; lowering it to 106 fails at the table,
// which then has one initializer too many. The range in the message is plain text and has to be
// changed by hand with the constants.
static_assert(inLessonOrder(), "lessonCatalogue() promises lesson order, 1 to 107");

} // namespace

// Lesson n stands at index n - FirstLesson: lesson 30 at index 29. Its label cannot serve as the
// index, because the two numbers run apart: lesson 12 has label 7 and lesson 20 label 53. Indexing
// a span need not check the range, so a number outside FirstLesson to LastLesson has to be refused
// before it is used. Positions have to be read from the rows as well, since the spacing is uneven:
// 14 pixels from lesson 1 to 2, 18 from lesson 5 to 6.
std::span<const LessonTitle> lessonCatalogue() {
    // The array converts to a pointer and a length, without a copy. The table and the literals
    // behind the captions live as long as the program, so the span and its captions may be kept. A
    // caption's size() counts bytes: "Değişkenler" has 11 letters but 13 bytes.
    return Catalogue;
}

const LessonTitle *lessonTitle(int lesson) {
    if (lesson < FirstLesson || lesson > LastLesson)
        return nullptr;
    return &Catalogue[static_cast<std::size_t>(lesson - FirstLesson)];
}

} // namespace lessons
