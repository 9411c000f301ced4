/*
 * Nests a resizable scroll area in the page and returns the layout of its inner content widget,
 * which is where callers add their rows.
 */
#include "settings/ScrollingPage.h"

#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout *makeScrollingPage(QWidget *page, int spacing)
{
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto *scroll = new QScrollArea(page);
    // Lets the content follow the viewport's width, since no horizontal bar could reveal the rest.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageLayout->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}
