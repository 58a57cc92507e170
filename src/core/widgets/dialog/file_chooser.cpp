#include "core/widgets/dialog/file_chooser.h"

#include "core/foundation/files/file_checks.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_preview.h"
#include "core/widgets/messages/message_box.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

#include <algorithm>

namespace quimbel {
namespace {

QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters += parts[i].trimmed() + " (" + masks.simplified() + ')';
    }
    return filters;
}

QString firstSuffix(const QString& nameFilter)
{
    static const QRegularExpression lastMasks(R"(\(\*\.(\w+)[^(]*$)");
    return lastMasks.match(nameFilter).captured(1);
}

/// Room for a long name beside whole sizes, kinds and dates.
constexpr int chooserMinimumWidth = 960;

/// The columns of the detailed list are as wide as what they show, and the name takes the rest.
void showColumnsWhole(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    dialog.resize(std::max(dialog.width(), chooserMinimumWidth), dialog.height());
}

/// The desktop's own chooser tells of the filter chosen; ours shows it in its list of kinds.
void followFilterFolders(QFileDialog& dialog, const QStringList& filters,
                         const QStringList& folders)
{
    const auto moveTo = [&dialog, folders](int filter) {
        if (const QString folder = folders.value(filter); !folder.isEmpty())
            dialog.setDirectory(folder);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [moveTo, filters](const QString& chosen) { moveTo(filters.indexOf(chosen)); });
    if (auto* kinds = dialog.findChild<QComboBox*>("fileTypeCombo"))
        QObject::connect(kinds, &QComboBox::activated, &dialog, moveTo);
}

void prepareChooser(QFileDialog& dialog, const FileRequest& request)
{
    dialog.setObjectName("FileChooser");
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex));
    }
    if (!request.filterFolders.isEmpty())
        followFilterFolders(dialog, filters, request.filterFolders);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setDefaultSuffix(request.defaultSuffix);
    showColumnsWhole(dialog);
}

QStringList chooseExisting(QWidget* parent, const FileRequest& request, QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent ? parent : frontWindow());
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    addFilePreview(dialog, request.filter);
    prepareChooser(dialog, request);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

std::optional<QString> chooseFileToOpen(QWidget* parent, const FileRequest& request)
{
    const QStringList files = chooseExisting(parent, request, QFileDialog::ExistingFile);
    return files.isEmpty() ? std::nullopt : std::optional(files.first());
}

QStringList chooseFilesToOpen(QWidget* parent, const FileRequest& request)
{
    return chooseExisting(parent, request, QFileDialog::ExistingFiles);
}

std::optional<QString> chooseFileToSave(QWidget* parent, const FileRequest& request,
                                        int* filterIndex)
{
    QFileDialog dialog(parent ? parent : frontWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    prepareChooser(dialog, request);

    const auto followFilter = [&dialog](const QString& filter) {
        if (const QString suffix = firstSuffix(filter); !suffix.isEmpty())
            dialog.setDefaultSuffix(suffix);
    };
    if (request.defaultSuffix.isEmpty())
        followFilter(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, followFilter);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (filterIndex)
        *filterIndex = int(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().value(0);
}

std::optional<QString> SelectionnerDir(QWidget* parent, const QString& initial, bool warnIfReadOnly,
                                       const QString& title)
{
    const FileRequest request{.title = title.isEmpty() ? tr("Rechercher un dossier") : title,
                              .folder =
                                  QFileInfo(initial).isDir() ? initial : QFileInfo(initial).path()};
    const QStringList chosen = chooseExisting(parent, request, QFileDialog::Directory);
    if (chosen.isEmpty())
        return std::nullopt;

    const QString folder = chosen.first().endsWith('/') ? chosen.first() : chosen.first() + '/';
    if (warnIfReadOnly)
        warnIfFolderIsReadOnly(folder);
    return folder;
}

} // namespace quimbel
