#include "schematic_editor/dialogs/object_list/schematic_lister.h"

#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/number_text.h"

namespace quimbel::zarvel {

namespace {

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

void SchematicLister::list(ListingNode& root, const TSetFolio& folios,
                           const Selection<const TSymbole>& symbols) const
{
    addFile(root);
    addSettings(root.add(tr("Image d'arrière-plan"), listingIcon::image));
    addFolios(root);
    addSymbols(root, symbols);
    addWiring(root, folios);
    addTablesTextsAndDrawings(root, folios);
}

void SchematicLister::addFile(ListingNode& root) const
{
    root.add(tr("Fichier"), listingIcon::document)
        .addAll({tr("Zarvel"), tr("Liste des symboles"), listingFileName(schema_.FileName),
                 TexteDateCreation(OptionDossier.FormatDate)});
    root.add(tr("SCHEMA"), listingIcon::document)
        .addAll({tr("Nom du fichier: ") + fileNameOf(schema_.FileName).toUpper(),
                 tr("Répertoire du fichier: ") + folderOf(schema_.FileName),
                 tr("Titre: ") + schema_.Dive0.Titre,
                 tr("Origine: ") + TexteCoordonnees(schema_.Dive0.Origine),
                 tr("Folio visible: ") + bareLabel(schema_.activeFolio())});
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
    ListingNode& revisions = node.add(tr("Révision: %1").arg(schema_.ListRev.size()));
    for (int number = 0; const TRevision& revision : schema_.ListRev)
        revisions.add(numbered(tr("Révision "), number++, revision.TexteInfo()));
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

} // namespace quimbel::zarvel
