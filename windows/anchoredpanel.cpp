/*
 * Stretches each direct child by however much the panel differs from its base size.
 */
#include "anchoredpanel.h"

void AnchoredPanel::resizeEvent(QResizeEvent *)
{
    // Later resizes start from these rectangles, so nothing accumulates.
    if (m_designGeometry.isEmpty()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            m_designGeometry.insert(child, child->geometry());
    }
    const QSize growth = size() - baseSize();
    for (auto it = m_designGeometry.cbegin(); it != m_designGeometry.cend(); ++it)
        it.key()->setGeometry(it.value().adjusted(0, 0, growth.width(), growth.height()));
}
