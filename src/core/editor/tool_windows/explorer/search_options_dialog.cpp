/*
 * Builds a form of six check boxes, each bound to one field of the caller's search options.
 */
#include "core/editor/tool_windows/explorer/search_options_dialog.h"

#include "core/editor/tool_windows/explorer/explorer_search.h"

namespace quimbel {

// The options are taken by reference and the boxes are bound to their fields, so they must outlive
// the dialog: OK writes into them.
TDlg182::TDlg182(QWidget* parent, TOptionExplo& options)
    : FormDialog(parent, "Dlg182", tr("Options de recherche"))
{
    setHelpTopic("Dlg182_OptionExplo");
    const Form search = addGroup(tr("Recherche"));
    search.check("CBR1", tr("Ignorer minuscule / MAJUSCULE")).bind(options.IgnorerCasse);
    search.check("CBR2", tr("Rechercher aussi dans les noms des dossiers"))
        .bind(options.DansNomDossier);
    addGroup(tr("Symbole"))
        .check("CBR3", tr("Rechercher aussi dans les textes des symboles "))
        .bind(options.DansTexteSymbole);
    // This group holds a single box, so the chain runs straight from the group to its binding
    // without keeping a Form.
    addGroup(tr("Bloc"))
        .check("CBR4", tr("Rechercher aussi dans les textes des blocs"))
        .bind(options.DansTexteBloc);
    const Form results = addGroup(tr("Affichage des résultats"));
    results.check("CBA1", tr("Afficher les chemins complets des fichiers"))
        .bind(options.PathNameComplet);
    results.check("CBA2", tr("Afficher les extensions des fichiers")).bind(options.Extension);
}

} // namespace quimbel
