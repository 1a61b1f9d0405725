#include "ana/tform1.h"
#include "lessons/capacity.h"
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
    ShowPage(Panel2);
}
