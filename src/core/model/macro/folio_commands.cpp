/*
 * Adds, deletes, empties and numbers the folios of the session's schematic. Deletion and emptying
 * share one route: actOnFolio checks the prerequisites, findFolio turns parameter 1 into an index,
 * then the action runs and is journalled, with a FolioAction supplying the texts and the choice
 * between the two. Adding checks its four parameters before it touches the schematic. Macros count
 * folio positions from 1 while the schematic's list counts from 0, so the conversion takes place
 * here.
 */
#include "core/model/macro/folio_commands.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/macro/macro_parameters.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/schematic.h"

#include <array>

namespace quimbel::macro {

namespace {

constexpr int newFolioModel = 2;

struct NamedFormat {
    const char* name;
    TDimFormat format;
};

// These are the spellings accepted for parameter 2 of AjouterFolio, compared without regard to
// case.
constexpr std::array folioFormats{
    NamedFormat{"A4", TDimFormat::ftA4},
    NamedFormat{"A3", TDimFormat::ftA3},
    NamedFormat{"A2", TDimFormat::ftA2},
    NamedFormat{"Lettre", TDimFormat::ftUSlettre},
    NamedFormat{"Legal", TDimFormat::ftUSlegal},
    NamedFormat{"US-Executif", TDimFormat::ftUSExecutif},
};

std::optional<TDimFormat> formatNamed(const QString& text)
{
    for (const NamedFormat& entry : folioFormats) {
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.format;
    }
    return std::nullopt;
}

std::optional<TPrinterOrientation> orientationNamed(const QString& text)
{
    if (text.compare("Portrait", Qt::CaseInsensitive) == 0)
        return TPrinterOrientation::poPortrait;
    if (text.compare("Paysage", Qt::CaseInsensitive) == 0)
        return TPrinterOrientation::poLandscape;
    return std::nullopt;
}

/// How a deletion or an emptying names its folio, and its texts.
enum class FolioKey { order, number, name };

// What differs between deleting and emptying. The three "absent" texts go to the check that
// parameter 1 is there, one for each FolioKey; badOrder serves when an order is given but is not a
// whole number.
struct FolioAction {
    bool deletes = false;
    QString absentOrder;
    QString absentNumber;
    QString absentName;
    QString badOrder;
    QString done;
};

FolioAction deletion()
{
    // The values are matched to the members of FolioAction by position, here and in emptying().
    // Several are texts of the same type, so a swapped pair would still compile and show the wrong
    // message.
    return {true,
            tr("Numéro d'ordre du folio à supprimer"),
            tr("Numéro du folio à supprimer"),
            tr("Nom du folio à supprimer"),
            tr("Numéro du folio à supprimer"),
            tr("Suppression du folio: ")};
}

FolioAction emptying()
{
    return {false,
            tr("Numéro d'ordre du folio à effacer"),
            tr("Numéro du folio à effacer"),
            tr("Nom du folio à effacer"),
            tr("Numéro du folio à effacer"),
            tr("Effacement du folio: ")};
}

QString absentText(const FolioAction& action, FolioKey key)
{
    switch (key) {
    case FolioKey::order:
        return action.absentOrder;
    case FolioKey::number:
        return action.absentNumber;
    case FolioKey::name:
        return action.absentName;
    }
    return {};
}

/// The folio's index, or nothing after the refusal.
std::optional<int> findFolio(MacroSession& session, const FolioAction& action, FolioKey key)
{
    const TSchema& schema = *session.SchMacro;
    const QString given = session.Parametre(1);
    // Whatever the key, the result is an index from 0 into ListFo.
    switch (key) {
    case FolioKey::order: {
        const auto order = wholeNumber(given);
        if (!order) {
            session.invalid(action.badOrder);
            return std::nullopt;
        }
        // The order counts from 1: "3" is checked and returned as index 2.
        if (!schema.FolioValide(*order - 1)) {
            session.invalid(tr("Aucun folio de ce numéro"));
            return std::nullopt;
        }
        return *order - 1;
    }
    case FolioKey::number:
        // The number is the folio's own text, not its place in the list, so it is searched as
        // written. A negative index means that no folio carries it.
        if (const int index = schema.ListFo.IndexDuFolioNumero(given); index >= 0)
            return index;
        session.invalid(tr("Aucun folio de ce numéro"));
        return std::nullopt;
    case FolioKey::name:
        if (const int index = schema.ListFo.IndexDuFolioNom(given); index >= 0)
            return index;
        session.invalid(tr("Aucun folio de ce nom"));
        return std::nullopt;
    }
    return std::nullopt;
}

void actOnFolio(MacroSession& session, const FolioAction& action, FolioKey key)
{
    // The parameter is looked at only once there is a schematic, and findFolio relies on both: it
    // dereferences SchMacro and reads parameter 1 without checking again.
    if (!session.requireSchematic() || !session.requireParameter(1, absentText(action, key)))
        return;
    const auto index = findFolio(session, action, key);
    if (!index)
        return;
    TSchema& schema = *session.SchMacro;
    const TFolio& folio = schema.folio(*index);
    // Copied now because folio refers into the list: after a deletion the reference no longer
    // designates this folio, and the journal still needs its number and name.
    const QString noted = folio.Numero + " / " + folio.Nom;
    // A macro asks nothing: the slaves of a deleted master stay, unlinked.
    const auto removed = action.deletes
                             ? SupprimerFolios(schema, {*index}, TActionDlg134::SupFolio_SansDlg134)
                             : EffacerUnFolio(schema, *index, TActionDlg134::SupFolio_SansDlg134);
    // An order is journalled as the number that was understood, index 2 giving back "3"; a number
    // or a name is journalled as the macro wrote it.
    const QString designation =
        key == FolioKey::order ? QString::number(*index + 1) : session.Parametre(1);
    Journal& out = journal();
    out.LigneVide();
    out.Texte(action.done + designation + " ( " + noted + " )");
    // An action that returns no count is journalled as 0.
    out.Texte(tr("Nombre de renvoi de folio supprimé: ") + QString::number(removed.value_or(0)));
}

TOptionNouveauFolio newFolioOptions(int position, TDimFormat format,
                                    TPrinterOrientation orientation, const QString& name)
{
    TOptionNouveauFolio options;
    options.Choix = TONF_choix::onf_Vierge;
    options.Vierge = {orientation, format};
    // A provisional number, the requested position in parentheses, which stays until a numbering
    // command overwrites it.
    options.Numero = "(" + twoDigits(position) + ")";
    options.Nom = {name, true};
    return options;
}

// Overwrites the numbers, the names or both, following the order of the list. firstNumber shifts
// the numbers only, as names count from 0: for the third folio, index 2, the number is made from 3
// when firstNumber is 1 and from 2 when it is 0, while the name is made from 2 in both cases.
void numberFolios(MacroSession& session, bool numbers, bool names, int firstNumber)
{
    if (!session.requireSchematic())
        return;
    TListFolio& folios = session.SchMacro->ListFo;
    for (int index = 0; index < folios.size(); ++index) {
        if (numbers)
            folios[index].Numero = twoDigits(index + firstNumber);
        if (names)
            folios[index].Nom = tr("Folio ") + twoDigits(index);
    }
}

} // namespace

void AjouterFolio(MacroSession& session)
{
    // The chain stops at the first missing item, so a single refusal is reported even when several
    // parameters are absent.
    if (!session.requireSchematic() ||
        !session.requireParameter(1, tr("Future position du folio")) ||
        !session.requireParameter(2, tr("Format du folio")) ||
        !session.requireParameter(3, tr("Orientation du folio")) ||
        !session.requireParameter(4, tr("Nom du folio")))
        return;
    // The three conversions come before any change, so a refused command leaves the schematic as
    // it was.
    const auto position = wholeNumber(session.Parametre(1));
    if (!position || *position < 1)
        return session.invalid(tr("Future position du folio"));
    const auto format = formatNamed(session.Parametre(2));
    if (!format)
        return session.invalid(tr("Format du folio"));
    const auto orientation = orientationNamed(session.Parametre(3));
    if (!orientation)
        return session.invalid(tr("Orientation du folio"));

    TSchema& schema = *session.SchMacro;
    const TOptionNouveauFolio options =
        newFolioOptions(*position, *format, *orientation, session.Parametre(4));
    const int index = *position - 1;
    // A position far past the end does not create the folios in between. With 2 folios, position 6
    // gives index 5; as 2 < 5 the folio is appended and becomes the third, although its
    // provisional number is still made from 6.
    const bool appends = schema.folioCount() < index;
    TFolio& folio =
        appends ? AjouterUnFolio(schema, options) : InsererUnFolioAvant(schema, index, options);
    const QString verb = appends ? tr("Ajout du folio ") : tr("Insertion du folio ");
    journal().Texte(verb + folio.Numero + ": " + session.Parametre(2) + " " + session.Parametre(3));
    // folio refers into the schematic's list, so no folio may be added or removed between its
    // creation and this last use.
    folio.SetModele(newFolioModel);
}

void SupprimerFolioNumeroOrdre(MacroSession& session)
{
    actOnFolio(session, deletion(), FolioKey::order);
}

void SupprimerFolioNumero(MacroSession& session)
{
    actOnFolio(session, deletion(), FolioKey::number);
}

void SupprimerFolioNom(MacroSession& session)
{
    actOnFolio(session, deletion(), FolioKey::name);
}

void EffacerFolioNumeroOrdre(MacroSession& session)
{
    actOnFolio(session, emptying(), FolioKey::order);
}

void EffacerFolioNumero(MacroSession& session)
{
    actOnFolio(session, emptying(), FolioKey::number);
}

void EffacerFolioNom(MacroSession& session)
{
    actOnFolio(session, emptying(), FolioKey::name);
}

void NumeroterFolioNumero(MacroSession& session)
{
    // Numbers alone start from 1, unlike the combined command below.
    numberFolios(session, true, false, 1);
}

void NumeroterFolioNom(MacroSession& session)
{
    numberFolios(session, false, true, 0);
}

void NumeroterFolioNumeroNom(MacroSession& session)
{
    // Both start from 0, so the number and the name of a folio carry the same figure.
    numberFolios(session, true, true, 0);
}

} // namespace quimbel::macro
