/*
 * Puts a proxy style on one tab bar that passes every element through except the focus rectangle,
 * which it draws as an outline in the highlight colour.
 */
#include "platform/classlib/focusframestyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace {

class FocusFrameStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setPen(option->palette.color(QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        // Shrunk by one pixel right and bottom so the outline lies inside option->rect.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void frameFocusedTab(QTabWidget* pages) {
    QTabBar* tabs = pages->tabBar();
    // Wraps a fresh copy of the application's style; parenting it to the tab bar deletes it with
    // the bar.
    auto* style = new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(tabs);
    tabs->setStyle(style);
}
