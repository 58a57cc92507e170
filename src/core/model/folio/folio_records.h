#pragma once

#include <QStringList>

#include <array>

namespace quimbel {

/// A scroll position and a zoom of the document window.
struct TVue {
    int H = 0;
    int V = 0;
    double Zoom = 1;

    bool operator==(const TVue&) const = default;

    static void fields(auto& line, auto& self) { line(self.H, self.V, self.Zoom); }
};

struct ViewHistory {
    TVue Act;
    std::array<TVue, 3> Old; ///< The most recent first.
    int Index = 0;           ///< How many steps back the user has gone: 1 shows `Old[0]`.

    /// Makes `view` the present one, and the present one the latest of the previous ones.
    void push(const TVue& view)
    {
        Old = {Act, Old[0], Old[1]};
        Act = view;
    }

    bool operator==(const ViewHistory&) const = default;
};

struct T1VerrouFolio {
    bool Texte = false;
    bool Dessin = false; ///< Drawings and pictures.

    bool operator==(const T1VerrouFolio&) const = default;

    static void fields(auto& line, auto& self) { line(self.Texte, self.Dessin); }
};

/// What may not be done to the objects of a title block.
struct TVerrouFolio {
    T1VerrouFolio Deplacer;
    T1VerrouFolio Modifier;
    T1VerrouFolio Supprimer;
    T1VerrouFolio Copier;

    bool operator==(const TVerrouFolio&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Deplacer, self.Modifier, self.Supprimer, self.Copier);
        line.reserved();
    }
};

/// Who drew, checked and approved a folio.
struct TInfoRevision {
    QString DessinerPar;
    QString VerifierPar;
    QString ApprouverPar;

    bool operator==(const TInfoRevision&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.DessinerPar, self.VerifierPar, self.ApprouverPar);
        line.reserved();
    }
};

/// Where a background symbol or drawing stands in the frame.
enum class TSituationSupport : quint8 { ssHautGauche, ssCentre, ssFixeXY };

constexpr TSituationSupport lastOf(TSituationSupport)
{
    return TSituationSupport::ssFixeXY;
}

QString TexteSituationSupport(TSituationSupport situation, int x, int y);

enum class TTypeFichierDxfDwg : quint8 { tfNone, tfDxf, tfDwg };

constexpr TTypeFichierDxfDwg lastOf(TTypeFichierDxfDwg)
{
    return TTypeFichierDxfDwg::tfDwg;
}

QString TexteTypeFichierDxfDwg(TTypeFichierDxfDwg kind);

/// The link to a CAD drawing shown behind a folio.
struct TDxfDwgArrierePlan {
    struct Layers {
        bool Tous = false;
        QStringList Liste;

        bool operator==(const Layers&) const = default;
    };

    bool Visible = false;
    QString Fichier;
    QString Commentaire;
    TTypeFichierDxfDwg TypeFichier = TTypeFichierDxfDwg::tfNone;
    double Zoom = 1;
    TSituationSupport Situation = TSituationSupport::ssHautGauche;
    int X = 0;
    int Y = 0;
    int LayoutVisible = 0;
    Layers CalqueVisible;

    bool operator==(const TDxfDwgArrierePlan&) const = default;

    /// Where `Fichier` is on this machine, which may not be how it is written.
    QString localPath() const;
    bool fileExists() const;

    static void fields(auto& line, auto& self)
    {
        line(self.Visible, self.Fichier, self.Commentaire, self.TypeFichier, self.Situation, self.X,
             self.Y, self.Zoom, self.LayoutVisible);
        line.reserved(2);
        line(self.CalqueVisible.Tous);
        line.rest(self.CalqueVisible.Liste);
    }
};

/// Which parts make up the name of a folio in a list.
struct TCompositionNomFolio {
    bool Index = false;
    bool Numero = false;
    bool Nom = false;
    bool Format = false;

    bool operator==(const TCompositionNomFolio&) const = default;
};

} // namespace quimbel
