/*
 * Shows one three-way message box for two occasions, closing the window and switching profile, and
 * turns the button pressed into an UnappliedAnswer. Both public functions supply only the caption
 * of the staying button and pass it to ask(), which holds the question text and the mapping.
 * Nothing is written or dropped here; acting on the answer is up to the caller.
 */
#include "UnappliedQuestion.h"

#include "KRActionUI.h"

#include <QCoreApplication>

namespace {

// The texts are in the question's own translation context, spelled out
// at each text so that the translation tools find them.
UnappliedAnswer ask(const QString& stayCaption, QWidget* parent)
{
    const QString question = QCoreApplication::translate("UnappliedQuestion", "Your button changes have not been applied to the mouse yet.\nApply them now?");
    const auto chosen = KRAction::askChoice(question,
                                            {{QMessageBox::Apply, QCoreApplication::translate("UnappliedQuestion", "Apply")},
                                             {QMessageBox::Discard, QCoreApplication::translate("UnappliedQuestion", "Discard")},
                                             {QMessageBox::Cancel, stayCaption}},
                                            QMessageBox::Apply, QMessageBox::Cancel, parent);
    switch (chosen) {
    case QMessageBox::Apply: return UnappliedAnswer::Apply;
    case QMessageBox::Discard: return UnappliedAnswer::Discard;
    // Cancel lands here together with any other value askChoice might return, so an unexpected
    // result keeps the edits.
    default: return UnappliedAnswer::Stay;
    }
}

} // namespace

UnappliedAnswer askUnappliedOnClose(QWidget* parent)
{
    return ask(QCoreApplication::translate("UnappliedQuestion", "Keep editing"), parent);
}

UnappliedAnswer askUnappliedOnSwitch(int shownProfile, QWidget* parent)
{
    return ask(QCoreApplication::translate("UnappliedQuestion", "Stay on profile %1").arg(shownProfile), parent);
}
