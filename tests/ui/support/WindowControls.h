// The main window's controls as tests find them: by object name, which is
// the name of the window's field that holds the control ("applyBtn"), or by
// tag. A name the window does not have fails the test here, with the name,
// rather than as a null pointer somewhere later.
#pragma once

#include "KRButton.h"
#include "KRImageView.h"
#include "KRSetpPanelObj.h"
#include "KRTextField.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace MorvikUiTest {

template <class T>
T* control(const QObject* window, const char* name)
{
    if (T* found = window->findChild<T*>(QLatin1String(name)))
        return found;
    ADD_FAILURE() << "the window has no control named " << name;
    throw std::runtime_error(std::string("no control named ") + name);
}

// The window's button with `tag` (MainView::Tag); none for another tag.
inline KRButton* buttonWithTag(const QObject* window, int tag)
{
    for (KRButton* button : window->findChildren<KRButton*>())
        if (button->tag() == tag)
            return button;
    return nullptr;
}

} // namespace MorvikUiTest
