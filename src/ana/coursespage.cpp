#include "ana/tform1.h"
#include "widgets/textview.h"

void TForm1::createCoursesPage() {
    Memo2 = new TextView(m_styles.link.font, m_styles.pageColour, m_styles.navy,
                         TextView::Wrap::Words, TextView::VerticalBar::Never, Panel3);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(483, 17, 254, 160);
    Memo2->setReadOnly(true);
}
