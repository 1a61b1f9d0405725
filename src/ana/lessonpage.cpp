#include "ana/tform1.h"
#include "lessons/capacity.h"
#include "lessons/catalogue.h"
#include "lessons/lessonfile.h"
#include "lessons/lessonpath.h"
#include "lessons/lessonview.h"
#include "widgets/textview.h"

void TForm1::createLessonPage() {
    Memo1 = new TextView(m_styles.footer.font, m_styles.pageColour, m_styles.windowText,
                         TextView::Wrap::WordsThenAnywhere, TextView::VerticalBar::Always, Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 793, 441);
    m_lessonText = std::make_unique<lessons::LessonViewText>(*Memo1);
}

void TForm1::OpenLesson(int n) {
    createHiddenPages();
    // Any failure throws before the view or the page is touched.
    const std::string text = lessons::readLessonFile(lessons::LessonPath(n));
    if (!lessons::fitsView(text))
        throw lessons::exceedsCapacity();
    m_lessonText->put(text);
    // A screen reader names the page and its text after the lesson when it comes up.
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue())
        if (title.lesson == n) {
            const QString caption = QString::fromUtf8(title.caption.data(), title.caption.size());
            Panel2->setAccessibleName(caption);
            Memo1->setAccessibleName(caption);
            break;
        }
    ShowPage(Panel2);
}
