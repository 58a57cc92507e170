/*
 * Builds the tree of a schematic's contents and the choice of object kinds that can be deleted
 * from it. list() fills the root in a fixed order, from file and settings through folios and
 * symbols to wiring, tables, texts and drawings. The symbols arrive as a ready selection, whereas
 * deletableKinds() filters the other kinds by folio through listedObjects(). The listing methods
 * are const and word what they read from schema_, while host_ is only handed on to deletable().
 */
#include "schematic_editor/dialogs/object_list/schematic_lister.h"

#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/number_text.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// Numbers are put in through arg(), because + joins only text to a QString.
void listNumberingStyle(ListingNode& node, const TStyleNum& style)
{
    node.addAll({tr("Fichier: ") + style.FileName, tr("Nom: ") + style.Nom,
                 tr("Composition: ") + style.Composition, tr("Num. initial: ") + style.Initial,
                 tr("Nb de car.: %1").arg(style.Nombre), tr("Nb à inc.: %1").arg(style.Inc_Num),
                 tr("Valeur inc.: %1").arg(style.Inc_Val),
                 tr("Police: ") + TexteInfoPolice(style.Police),
                 tr("Codage Tab. actuel: ") + TexteTab10Integer(style.TabActuel)});
}

} // namespace

// The base class and schema_ are given the same host.document(), so inherited and own methods
// describe one schematic. host_ and schema_ are references, so the host and its document must
// outlive the lister.
SchematicLister::SchematicLister(SchematicHost& host)
    : DocumentLister(host.document()), host_(host), schema_(host.document())
{
}

// The folio set goes only to the last two calls: the symbols were already chosen by the caller,
// and the settings concern the whole document.
void SchematicLister::list(ListingNode& root, const TSetFolio& folios,
                           const Selection<const TSymbole>& symbols) const
{
    addFile(root, tr("SCHEMA"));
    // This one node carries all the settings: addSettings() puts the two image lines in it first,
    // then hangs the other groups and the revisions below the same node.
    addSettings(root.add(tr("Image d'arrière-plan"), listingIcon::image));
    addFolios(root);
    addSymbols(root, symbols);
    addWiring(root, folios);
    addTablesTextsAndDrawings(root, folios);
}

void SchematicLister::addSettings(ListingNode& node) const
{
    node.addAll({schema_.NewImageAP.TexteInfo(1), schema_.NewImageAP.TexteInfo(2)});
    node.add(tr("Autre"))
        .addAll({tr("Filtre Liaison Bornier Oui: ") + schema_.Filtre.FiltreOUI,
                 tr("Filtre Liaison Bornier Sauf: ") + schema_.Filtre.FiltreSAUF});
    addGeneralSettings(node.add(tr("Divers")));
    listNumberingStyle(node.add(tr("Style de numérotation")), schema_.StyleNum);
    const TLiaisonXLS& link = schema_.LiaisonXLS;
    node.add(tr("Liaison XLS"))
        .addAll({tr("Active: ") + TexteBooleen(link.Active), tr("Fichier: ") + link.FileName,
                 tr("Nature: ") + TexteNatureLiaisonXLS(link.Nature),
                 tr("Emplacement: ") + TexteEmplacementLiaisonXLS(link.Emplacement)});
    addRevisions(node);
}

void SchematicLister::addGeneralSettings(ListingNode& node) const
{
    const TSchDiv0& header = schema_.Dive0;
    node.addAll(
        {tr("Origine: ") + TexteCoordonnees(header.Origine),
         tr("Folio visible: ") + spacedLabel(schema_.activeFolio()), tr("Titre: ") + header.Titre,
         tr("composition position renvoi folio: ") + TexteFormatRefCroise(header.AffRenvoiF_Std),
         tr("Numérotation: ") + TexteMethodeNum(header.MethodeNum),
         tr("Numérotation, codage Tab. actuel: ") + TexteTab10Integer(header.DernierNumT),
         tr("Numérotation, dernier numéro: ") + header.DernierNumS,
         tr("Nom/Numéro du folio, utiliser: ") +
             TexteGestionNumeroFolio(header.GestionNumeroFolio)});
    // The two bracketed groups are listed whichever method header.MethodeNum holds, so the
    // settings of a method that is not selected can be read as well. Their captions come from the
    // same function as the line "Numérotation", which lets a reader match them.
    const TOptionFolNum& format = header.OptionFolNum;
    node.add('[' + TexteMethodeNum(TMethodeNum::mFolNum) + ']')
        .addAll({tr("Séparateur: ") + CaractereSeparateurFolio(format.IndexSeparateur),
                 tr("Formatage: ") + TexteBooleen(format.Formatage),
                 tr("Nb Chiffre Folio: %1").arg(format.NbChiffreFolio),
                 tr("Nb Chiffre Numéro: %1").arg(format.NbChiffreNumero)});
    node.add('[' + TexteMethodeNum(TMethodeNum::mNumInc) + ']')
        .addAll({tr("Numéro initial: %1").arg(header.OptionNumInc.NumeroInitial),
                 tr("Incrément: %1").arg(header.OptionNumInc.Increment)});
    node.addAll({tr("Mode Visualisation vue armoire: ") +
                     TexteModeVisuVueArmoire(header.ModeVisuVueArmoire),
                 tr("Grille: %1 mm").arg(millimetreText(schema_.Dive1.PasGrille)),
                 tr("Accrochage: %1 mm").arg(millimetreText(schema_.Dive1.Accro))});
}

// The caller must pass the same folios and symbols as to list(), or the kinds offered will not
// match the tree on display.
std::vector<DeletableKind>
SchematicLister::deletableKinds(const TSetFolio& folios,
                                const Selection<const TSymbole>& symbols) const
{
    // list is a pointer to a member of TSchema, such as &TSchema::ListF. It is used twice:
    // schema_.*list reaches the list to be filtered here, and the pointer itself tells deletable()
    // which list the objects belong to. The parameter is auto because the lists differ in type.
    const auto kind = [&](const QString& caption, const QString& withArticle, auto list) {
        return deletable(host_, caption, withArticle, list,
                         listedObjects(schema_, schema_.*list, folios));
    };
    // Symbols bypass the lambda, since filtering them by folio again would ignore the selection
    // that was passed in.
    return {deletable(host_, tr("Symbole"), tr("le symbole"), &TSchema::ListS, symbols),
            kind(tr("Câble, conducteur"), tr("le fil ou câble"), &TSchema::ListF),
            kind(tr("Jonction"), tr("la jonction"), &TSchema::ListJ),
            kind(tr("Numéro"), tr("le numéro"), &TSchema::ListN),
            kind(tr("Entrée de bus"), tr("l'entrée de câble"), &TSchema::ListE),
            kind(tr("Texte"), tr("le texte"), &TSchema::ListT),
            kind(tr("Dessin Dst"), tr("le dessin Dst"), &TSchema::ListDst),
            kind(tr("Dessin Dat"), tr("le dessin Dat"), &TSchema::ListDat),
            kind(tr("Renvoi de folio"), tr("le renvoi de folio"), &TSchema::ListR),
            kind(tr("Image"), tr("l'image"), &TSchema::ListLo),
            kind(tr("Bornier"), tr("le bornier"), &TSchema::ListB),
            kind(tr("Tableau"), tr("le tableau"), &TSchema::ListTab),
            kind(tr("Zone de texte"), tr("la zone de texte"), &TSchema::ListZt),
            kind(tr("Note"), tr("la note"), &TSchema::ListZn)};
}

} // namespace quimbel::zarvel
