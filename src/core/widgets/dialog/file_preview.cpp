#include "core/widgets/dialog/file_preview.h"

#include "core/foundation/files/file_names.h"
#include "core/widgets/controls/paint_box.h"

#include <QFileDialog>
#include <QGridLayout>

#include <map>

namespace quimbel {

namespace {

constexpr int filePreviewWidth = 300;

std::map<QString, FilePainter>& filePainters()
{
    static std::map<QString, FilePainter> byExtension;
    return byExtension;
}

} // namespace

void registerFilePreview(const QString& extension, FilePainter painter)
{
    filePainters()[extension.toLower()] = std::move(painter);
}

void addFilePreview(QFileDialog& chooser, const QString& filter)
{
    if (std::ranges::none_of(filePainters(), [&filter](const auto& known) {
            return filter.contains('*' + known.first, Qt::CaseInsensitive);
        }))
        return;

    // The desktop's own chooser takes no extra widget.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(chooser.layout());
    if (!grid)
        return;
    auto* preview = new TScrollBoxPaint;
    preview->setObjectName("Apercu");
    preview->setFixedWidth(filePreviewWidth);
    grid->addWidget(preview, 0, grid->columnCount(), -1, 1);
    chooser.resize(chooser.sizeHint() + QSize(filePreviewWidth, 0));

    QObject::connect(&chooser, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) {
                         preview->setOnPaint([preview, path](QPainter& painter) {
                             const auto known = filePainters().find(extensionOf(path).toLower());
                             if (known != filePainters().end() && QFileInfo(path).isFile())
                                 known->second(painter, preview->area(), path);
                         });
                     });
}

} // namespace quimbel
