#pragma once

#include <QString>

namespace quimbel {

/// The running program's page for a topic, or else its index.
QString CheminFichierAide(const QString& topic = {});
/// Opens that page in the browser; an empty topic is the table of contents.
void AfficherAide(const QString& topic = {});

/// The maker's web site, without a final "/": key "site" of section "Web" in commun.ini.
QString publisherWebSite();
void ContacterAuteur();

} // namespace quimbel
