/*
 * Asks the user for a file path, through a replaceable chooser held in one static variable or,
 * when that is empty, through a QFileDialog built for the call. The dialog is configured from the
 * FileChoice before it runs, and cancelling it yields nullopt. Open requests that admit
 * executables also switch to Qt's widget dialog and put a filtering proxy over its file model.
 */
#include "PanelKit/FileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUrl>

namespace MorvikAction {

namespace {

FileChooser& installed()
{
    static FileChooser chooser;
    return chooser;
}

// Shows folders and the entries that match the filters, plus executables
// when asked (a name filter cannot say "has the execute bit").
class ExecutableFilter : public QSortFilterProxyModel {
public:
    explicit ExecutableFilter(QStringList patterns) : m_patterns(std::move(patterns)) {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        const QString path = index.data(QFileSystemModel::FilePathRole).toString();
        const QFileInfo info(path);
        // Folders pass whatever their name, or the user could not descend into them to reach a
        // file.
        if (info.isDir() || info.isExecutable())
            return true;
        for (const QString& pattern : m_patterns)
            if (QDir::match(pattern, info.fileName()))
                return true;
        return false;
    }

private:
    QStringList m_patterns;
};

QStringList patternsOf(const QStringList& nameFilters)
{
    QStringList patterns;
    for (const QString& filter : nameFilters) {
        // In "Applications (*.desktop)" the brackets stand at 13 and 23, so the 9 characters
        // between them, "*.desktop", are taken and then split at spaces. A filter without such a
        // pair is split as a whole.
        const qsizetype open = filter.indexOf(u'(');
        const qsizetype close = filter.lastIndexOf(u')');
        const QString inner = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
        patterns += inner.split(u' ', Qt::SkipEmptyParts);
    }
    return patterns;
}

// Qt's own dialog shows its files in columns as wide as their contents
// (scrolled sideways when they do not fit), in a window large enough for
// the usual names.
void widenColumns(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    // Each side can only grow: 900 x 400 becomes 900 x 520.
    dialog.resize(dialog.size().expandedTo(QSize(860, 520)));
    // The view is looked up by the object name Qt gives it internally; without a match the columns
    // keep their default widths.
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree)
        return;
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
}

std::optional<QString> platformDialog(const FileChoice& choice)
{
    QFileDialog dialog(QApplication::activeWindow(), choice.title, choice.folder);
    prepareDialog(dialog, choice);
    // The second test keeps first() from running on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

void prepareDialog(QFileDialog& dialog, const FileChoice& choice)
{
    dialog.setNameFilters(choice.nameFilters);
    QList<QUrl> places;
    for (const QString& folder : QStringList{choice.folder} + choice.extraFolders)
        if (QFileInfo(folder).isDir())
            places << QUrl::fromLocalFile(folder);
    // This replaces Qt's default places; folders that do not exist were left out above.
    dialog.setSidebarUrls(places);
    if (choice.mode == FileChoice::Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (choice.executablesToo) {
            // The proxy needs the widget-based dialog.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            // The dialog becomes the proxy's parent and gives it its source model.
            dialog.setProxyModel(new ExecutableFilter(patternsOf(choice.nameFilters)));
            widenColumns(dialog);
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(choice.defaultSuffix);
        dialog.selectFile(choice.fileName);
    }
}

std::optional<QString> chooseFile(const FileChoice& choice)
{
    if (installed())
        return installed()(choice);
    return platformDialog(choice);
}

FileChooser setFileChooser(FileChooser chooser)
{
    // Handing the returned chooser back to this function restores the earlier state, an empty one
    // included.
    FileChooser previous = std::move(installed());
    installed() = std::move(chooser);
    return previous;
}

} // namespace MorvikAction
