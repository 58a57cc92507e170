#include "schematic_editor/program.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/files/save_trace.h"
#include "core/editor/products/permanent_bases.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/program/command_line.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/widgets/application/application.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/options/database_startup.h"
#include "schematic_editor/options/options_file.h"

#include <QScopeGuard>
#include <QTimer>

namespace quimbel::zarvel {

namespace {

const QString programName = "Zarvel";

/// The running program has another working folder, so the path is made absolute here.
QStringList documentArguments()
{
    const QStringList given = QCoreApplication::arguments().mid(1);
    const auto path = DocumentLigneCommande(given, schematicFileExtension.toString());
    return path ? QStringList{*path, '<' + ParametreEntreChevrons(given) + '>'} : QStringList();
}

/// For tests that kill the program as it saves: it saves what it opened, and ends.
void saveAndEnd(TMDI& frame)
{
    QTimer::singleShot(0, &frame, [&frame] {
        if (EditorWindow* window = frame.activeWindow())
            window->saver().MenuFichierSauver();
        QCoreApplication::quit();
    });
}

} // namespace

int run(int& argc, char** argv)
{
    const Application application(argc, argv, programName, TSoft::ZV);
    SingleInstance instance(programName);
    if (!instance.isFirst() && handOverTo(programName, documentArguments()))
        return EXIT_SUCCESS;

    ChargerOptions();
    TMDI frame;
    frame.show();
    openBasesAtStartup();
    const QScopeGuard closeBases(&FermerBasesPermanentes);
    frame.files().openCommandLine(documentArguments());
    instance.setReceiver([&](const QStringList& arguments) { frame.receiveHandOver(arguments); });
    if (isSaveTraced())
        saveAndEnd(frame);
    return Application::exec();
}

} // namespace quimbel::zarvel
