#pragma once

#include <QString>

class QPushButton;

// Leading the user from the programs to the maker's web pages and tutorial videos.

namespace quimbel {

/// The maker's product site, without a trailing "/": setting [Web] "site".
QString productSite();
/// Setting [Web] "societe", by default the product site.
QString companySite();
/// Setting [Web] "forum".
QString forumAddress();
/// A page of the product site: "zarvel", "mokran", "news", "zarvel_video"...
QString productPage(const QString& key);

/// Whether a link may be opened: http, https and mailto only, for links come from documents and
/// from servers.
bool isOpenableLink(const QString& address);

/// Opens the address in the user's browser; when the desktop cannot, starts "xdg-open" with the
/// address as its one argument. A refused scheme opens nothing. Throws an Error "Navigateur
/// Internet non trouvé" when no browser can be started.
void OuvrirLienInternet(const QString& address);

/// Enables the button on the first web link of the text, captioned with it cut to `length`
/// characters; otherwise disables it, captioned "Lien".
void ActualiserBoutonLien(const QString& text, QPushButton& button, int length);

/// The address of the video of a (topic, part) pair: setting [Video] "<topic>_<part>"; the
/// company site for a pair without a video.
QString videoAddress(int topic, int part);
/// The video of the library dialogs.
inline constexpr int libraryVideoTopic = 0;
inline constexpr int libraryVideoPart = 3;
void OuvrirVideoTutoriel(int topic, int part);

} // namespace quimbel
