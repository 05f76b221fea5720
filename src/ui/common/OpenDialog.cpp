/*
 * Sets up Qt's own file dialog in German, with a proxy model that rewrites the size and date
 * columns of its file list. prepareSaveDialog sets save mode, filters and folder and calls
 * prepareFileDialog. After that it selects the filter for the proposed name and the name itself.
 * The file model and tree view are found among the dialog's children, and the column sizing is
 * skipped where either is not found.
 */
#include "ui/common/OpenDialog.h"

#include "ui/common/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace torvio {

namespace {

// The size and date columns of the file list, written the German way.
class GermanFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // Only the display texts of the size (1) and date (3) columns change; every other role and
        // column passes through unchanged.
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale german(QLocale::German, QLocale::Germany);
        if (index.column() == 3)
            return german.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
        // Folders keep the size text the file model gives them.
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        // Files show one decimal in the traditional 1024-based units.
        return german.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
    }
};

} // namespace

void prepareFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(QLocale(QLocale::German, QLocale::Germany));
    // Looked up after DontUseNativeDialog is set, which gives the dialog Qt's own widgets and
    // model.
    auto* files = dialog.findChild<QFileSystemModel*>();
    dialog.setProxyModel(new GermanFileColumns(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !files)
        return;
    const QFontMetrics metrics(list->font());
    QHeaderView* header = list->header();
    // Sample texts set the starting widths, the date form and a four-digit size, each with 24
    // pixels to spare.
    header->resizeSection(3, metrics.horizontalAdvance(QStringLiteral("00.00.0000 00:00")) + 24);
    header->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("1000,0 kB")) + 24);
    // Grows the dialog past its size hint: to the header's length plus 260 pixels wide and 26 text
    // lines high.
    dialog.resize(std::max(dialog.sizeHint().width(), header->length() + 260),
                  std::max(dialog.sizeHint().height(), metrics.height() * 26));
    // Once a folder is listed: in the order of the names, every column as
    // wide as its texts, and the dialog wide enough for them all.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, list] {
        list->sortByColumn(0, Qt::AscendingOrder);
        for (int c = 0; c < 4; ++c)
            list->resizeColumnToContents(c);
        // Only widens, never narrows, by the shortfall between the header and the visible viewport
        // plus 4 pixels.
        const int missing = list->header()->length() - list->viewport()->width();
        if (missing > 0)
            dialog.resize(dialog.width() + missing + 4, dialog.height());
    });
}

void prepareSaveDialog(QFileDialog& dialog, const QString& proposed, const QString& filters)
{
    const QFileInfo offered(proposed);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    dialog.setDirectory(offered.path());
    prepareFileDialog(dialog);
    dialog.selectNameFilter(filterOfName(proposed, filters));
    dialog.selectFile(offered.fileName());
}

} // namespace torvio
