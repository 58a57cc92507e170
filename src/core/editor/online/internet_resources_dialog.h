#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// "Ressources Internet": buttons to the maker's pages for each product, the forum, the library
/// update and a contact mail.
class TDlgInternetZV : public FormDialog {
public:
    /// `openUpdate` opens the library update over this dialog; without one, "Mise à jour" stays
    /// disabled. The download and video buttons open the maker's page of that key.
    TDlgInternetZV(QWidget* parent, std::function<void(QWidget*)> openUpdate = {},
                   QString downloadsPage = QStringLiteral("zarvel_video"));

private:
    void buildSitePage(Form page);
    void buildSchematicPage(Form page);
    void buildElectronicsPage(Form page);
    void buildCompanyPage(Form page);
    void buildTrainingPage(Form page);
    void addContactAndForum(Form row);

    std::function<void(QWidget*)> openUpdate_;
    QString downloadsPage_;
};

/// The mail to the maker about the running program, handed to the desktop's mail program for the
/// user to write.
void EnvoyerMailContact();
/// The maker's contact address: setting [Web] "contact".
QString contactAddress();
/// The second publisher's site, where the simulation product is: setting [Web] "editeur2".
QString secondPublisherSite();

} // namespace quimbel
