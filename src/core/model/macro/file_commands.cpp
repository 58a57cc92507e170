/*
 * Carries out the macro commands that open, save, extend and launch a schematic. They share the
 * document held by the session: an open command puts it there, and the others require it and act
 * on it or on its file name. Each command checks its preconditions in turn and returns at the
 * first that fails, so the steps after them can rely on the document and the parameter being
 * present.
 */
#include "core/model/macro/file_commands.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/macro/macro_files.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"

#include <QFileInfo>

namespace quimbel::macro {

namespace {

const QString editorName = "Zarvel";

QString fileNameParameter()
{
    return tr("Nom du fichier");
}

/// Only the first open command of a run may open.
bool countOpen(MacroSession& session)
{
    // The test sees the count before the increment: the first command sees 0 and passes, the
    // second sees 1 and fails.
    if (session.Erreur_MacroOuvrirMultiple++ > 0) {
        session.fail(TValeurErreur::eErreurAutre,
                     tr("Il ne peut y avoir qu'une macro de type OUVRIR"));
        return false;
    }
    return true;
}

void openFound(MacroSession& session)
{
    QString path = session.Parametre(1);
    if (!lookUpFile(session, path))
        return;
    // The session's document is replaced only after the new one has been read, so a failed read
    // leaves the previous state.
    auto schema = readMacroDocument(session, path);
    if (schema)
        session.SchMacro = std::make_unique<TSchema>(std::move(*schema));
}

void openWithExtension(MacroSession& session, const char* extension, const QString& expected)
{
    // The command is counted before its parameter and extension are tested, so an open refused for
    // a wrong extension still uses up the single open of the run.
    if (!countOpen(session) || !session.requireParameter(1, fileNameParameter()))
        return;
    if (!ExtensionEgale(session.Parametre(1), extension)) {
        session.invalid(tr("Mauvaise extension du fichier, extension %1 attendue").arg(expected));
        return;
    }
    openFound(session);
}

/// The folder that "save as" writes into: the parameter's, the schematic's, or a variable's.
QString targetFolder(const MacroSession& session, const QString& name)
{
    // A folder in the name wins: "plans/a.kvs" gives the folder of that name, while a bare "a.kvs"
    // falls back to the schematic's folder, then to a variable. The session must already hold a
    // schematic.
    if (const QString own = folderOf(name); !own.isEmpty())
        return own;
    if (const QString current = folderOf(session.SchMacro->FileName); !current.isEmpty())
        return current;
    const MacroFileKind kind = NatureFichierMacro(name);
    // These two kinds are given no folder from the variables; the empty result goes to the
    // caller's folder test.
    if (kind == MacroFileKind::block || kind == MacroFileKind::other)
        return {};
    return session.Variables.folderFor(kind);
}

void journalLeftOut(const QStringList& symbols)
{
    if (symbols.isEmpty())
        return;
    Journal& out = journal();
    JournalAvertissement(true, {tr("Il y a des symboles non dupliqués")});
    out.LigneVide();
    out.Texte(QStringList{tr("Les symboles suivants n'ont pas été dupliqués"),
                          tr("car ils comportents une liaison ( Réf. croisée )")},
              clBlack, fsBold);
    out.LigneVide();
    for (const QString& symbol : symbols)
        out.Texte(symbol);
}

void copyFirstFolio(TSchema& schema, const TSchema& source)
{
    // Read before the insertion, the count is the index that the new last folio will have: with
    // three folios, 0 to 2, the target is 3.
    const int target = schema.folioCount();
    TOptionNouveauFolio blank;
    blank.Choix = TONF_choix::onf_Vierge;
    InsererUnFolioAvant(schema, target, blank);
    // The blank folio must exist first, since the duplication fills an existing target. Symbols it
    // could not copy come back as a list and are journalled instead of failing the command.
    const QStringList leftOut = DupliquerUnFolio(schema, source,
                                                 {.source = 0,
                                                  .target = target,
                                                  .mode = TModeDuplication::mdDuplicationFolio,
                                                  .InclureSymboleSupport = true});
    journalLeftOut(leftOut);
    schema.setActiveFolio(target);
    // The source must hold at least one folio. Page layout, name, number and support symbol are
    // copied from it explicitly, after the duplication.
    const TFolio& model = source.folio(0);
    TFolio& folio = schema.folio(target);
    folio.CopierMiseEnPage(model);
    folio.Nom = model.Nom;
    folio.Numero = model.Numero;
    folio.CopierSymboleSupport(model);
}

void openingFailed(MacroSession& session, const QString& file)
{
    session.fail(TValeurErreur::eErreurExecution,
                 file + " ( " + tr("Erreur lors de l'ouverture du fichier") + " )");
}

/// A running editor takes the file through its channel; else one is started beside this program.
bool handToEditor(const QString& program, const QString& file)
{
    // The path goes to another process, whose working directory may differ, so a relative one
    // could point elsewhere.
    const QString absolute = QFileInfo(file).absoluteFilePath();
    // A new editor is started only when no running one took the file.
    if (handOverTo(editorName, {absolute}))
        return true;
    return ExecuterProgramme(program, {absolute});
}

} // namespace

void OuvrirFichierMacro(MacroSession& session)
{
    // Follows the same path as the two commands below but without an extension test.
    if (!countOpen(session) || !session.requireParameter(1, fileNameParameter()))
        return;
    openFound(session);
}

void OuvrirSchema(MacroSession& session)
{
    openWithExtension(session, ".kvs", "KVS");
}

void OuvrirModele(MacroSession& session)
{
    openWithExtension(session, ".kvm", "KVM");
}

void SauverFichier(MacroSession& session)
{
    if (!session.requireSchematic())
        return;
    TSchema& schema = *session.SchMacro;
    schema.ListFo.InitOrdreFolio();
    // A copy is looked up, so the schematic's own FileName stays as it was.
    QString path = schema.FileName;
    if (!lookUpFile(session, path))
        return;
    writeSchematic(schema, path);
}

void SauverFichierSous(MacroSession& session)
{
    if (!session.requireSchematic() || !session.requireParameter(1, fileNameParameter()))
        return;
    const QString name = session.Parametre(1);
    const QString folder = targetFolder(session, name);
    if (!folderExists(folder)) {
        session.fail(TValeurErreur::eParamNonValide, folder + ": " + tr("Paramètre non valide") +
                                                         " ( " + tr("Dossier introuvable") + " )");
        return;
    }
    TSchema& schema = *session.SchMacro;
    schema.ListFo.InitOrdreFolio();
    // Dereferencing the found path relies on the folderExists() test above. Only the last part of
    // the name is kept because its folder part, if it had one, is already in `folder`.
    const QString path = AjouterSeparateurChemin(*findPath(folder)) + fileNameOf(name);
    writeSchematic(schema, path);
    // Set after the write, so the schematic keeps its old name if writing throws. Later commands
    // that use FileName then work on the new file.
    schema.FileName = path;
}

void AjouterFichierComplet(MacroSession& session)
{
    if (!session.requireSchematic() || !session.requireParameter(1, fileNameParameter()))
        return;
    QString path = session.Parametre(1);
    if (!lookUpFile(session, path))
        return;
    // The other file is read as a separate document, so a failed read leaves the session's
    // schematic unchanged.
    if (const auto other = readMacroDocument(session, path))
        AjouterSchemaComplet(*session.SchMacro, *other);
}

void AjouterFichierFolioUn(MacroSession& session)
{
    if (!session.requireSchematic() || !session.requireParameter(1, fileNameParameter()))
        return;
    QString path = session.Parametre(1);
    if (!lookUpFile(session, path))
        return;
    const auto other = readMacroDocument(session, path);
    if (!other)
        return;
    journal().Texte(tr("Fichier à ajouter: ") + path);
    journal().Texte(tr("Lecture et copie du folio 0 de ce fichier"));
    copyFirstFolio(*session.SchMacro, *other);
}

void ExecuterZarvel(MacroSession& session)
{
    if (!session.requireSchematic())
        return;
    // Only the file's path is handed over, so changes made in memory since the last save do not
    // reach the editor.
    const QString file = session.SchMacro->FileName;
    const QString program = suiteProgramPath(editorName);
    if (ExtensionEgale(file, ".kvs")) {
        // Without the editor beside this program, the desktop's program for schematics opens it.
        const bool opened =
            QFileInfo::exists(program) ? handToEditor(program, file) : OuvrirFichier(file);
        if (!opened)
            openingFailed(session, file);
        return;
    }
    // A file that is neither ".kvs" nor ".kvm" launches nothing and reports no error.
    if (!ExtensionEgale(file, ".kvm"))
        return;
    // Unlike a ".kvs", a ".kvm" has no fallback to the desktop's program, so a missing editor is
    // an error.
    if (!QFileInfo::exists(program)) {
        session.fail(TValeurErreur::eErreurExecution,
                     program + " ( " + tr("Programme Zarvel introuvable") + " )");
        return;
    }
    if (!handToEditor(program, file))
        openingFailed(session, file);
}

} // namespace quimbel::macro
