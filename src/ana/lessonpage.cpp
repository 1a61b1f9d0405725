#include "ana/placement.h"
#include "ana/tform1.h"
#include "lessons/capacity.h"
#include "lessons/catalogue.h"
#include "lessons/lessonfile.h"
#include "lessons/lessonpath.h"
#include "widgets/lessonview.h"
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
    // A text the view holds already is left as it is, and so is the reader's place in it.
    if (!m_lessonText->holds(text)) {
        if (!lessons::fitsView(text))
            throw lessons::exceedsCapacity();
        m_lessonText->replace(text);
    }
    // A screen reader names the page and its text after the lesson when it comes up.
    for (const lessons::LessonTitle &title : lessons::lessonCatalogue())
        if (title.lesson == n) {
            const QString caption = tableText(title.caption);
            Panel2->setAccessibleName(caption);
            Memo1->setAccessibleName(caption);
            break;
        }
    ShowPage(Panel2);
}
