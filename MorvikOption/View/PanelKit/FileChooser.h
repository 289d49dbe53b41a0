// The open and save dialogs of the application, behind one seam: panels ask
// chooseFile() and get a path or none (cancelled); tests install their own
// chooser to answer without a dialog and to see what was asked.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;

namespace MorvikAction {

struct FileChoice {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString folder;           // where the dialog starts
    QStringList extraFolders; // further places offered in the side bar
    QStringList nameFilters;  // e.g. "Applications (*.desktop)"
    QString fileName;         // proposed name (save)
    QString defaultSuffix;    // added to a typed name without one (save)
    bool executablesToo = false;  // open: besides the filters, files with the execute bit
};

using FileChooser = std::function<std::optional<QString>(const FileChoice& choice)>;

// Shows the dialog (or asks the installed chooser). Save dialogs ask before
// replacing a file themselves; the answer is the final path, suffix included.
std::optional<QString> chooseFile(const FileChoice& choice);

// Sets `dialog` up for `choice` as chooseFile() shows it (folders, filters,
// mode); where Qt draws the dialog itself, its columns are not cut.
void prepareDialog(QFileDialog& dialog, const FileChoice& choice);

// Replaces the chooser (none: back to the platform's dialogs); returns the
// previous one.
FileChooser setFileChooser(FileChooser chooser);

} // namespace MorvikAction
