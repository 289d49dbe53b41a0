// One style object of a kind for the whole application: made at its first
// use, given to every widget of that look, gone with the application.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

template <typename Style>
QStyle* krSharedStyle()
{
    static QPointer<Style> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}
