// The line-style dialog on a drawing: its dimensions, the title block, and its fellows.

#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/foundation/text/cutting.h"
#include "core/render/paint_object.h"

namespace quimbel {

namespace {

// Holds the one callback that stores changed gaps outside the document. It is empty until
// setDimensionGapsKeeper() fills it, and the gaps page is not offered while it is empty, so
// spreadGaps() can call it without a test.
std::function<void(const TOptionCotation&)>& dimensionGapsKeeper()
{
    static std::function<void(const TOptionCotation&)> keep;
    return keep;
}

/// What the three kinds share. `Figure` is edited as a copy until OK.
template <typename Figure>
class FigureStyleDialog : public TDlg108ZV {
protected:
    FigureStyleDialog(EditorHost& host, const Figure& figure, TDlgActionMode mode,
                      const QString& nature, const TTraitStyle& style, LineStyleOffer offer)
        : TDlg108ZV(host,
                    (mode == TDlgActionMode::aModifier ? tr("Modifier un dessin")
                                                       : tr("Modifier un dessin [ Cartouche ]")) +
                        ": " + MajusculeInitiale(nature),
                    style, offer),
          original_(figure), figure_(figure), inTitleBlock_(mode != TDlgActionMode::aModifier)
    {
        // Equal colours are taken to mean that the fill follows the line. If both are red and the
        // line is turned blue, Style() then makes the fill blue too. Without a fill on offer the
        // box stays unticked, so the stored fill colour is not overwritten.
        fillFromLine_.set(offer.Show_Interieur && style.ColorT == style.ColorInt);
    }

    /// The copy, with the looks that the controls describe.
    virtual Figure styled() const = 0;
    /// What OK does beyond changing the figure itself.
    virtual void spread(FolioDocument& document, Figure& changed) = 0;

    void addOthersPage(const QString& plural)
    {
        const Form page = addPage(tr("Appliquer aussi"));
        lineToOthers_ = page.check("CBApp1", tr("Le trait aux autres") + ' ' + plural.toLower());
        fillToOthers_ = page.check("CBApp2", tr("L'intérieur aux autres") + ' ' + plural.toLower());
        scope_ =
            page.group(tr("Folio concerné")).add(new FolioScope(host_, *this, {.required = false}));
        // In the title block the page is only hidden: its boxes must exist, because validate() and
        // the spread() of the derived classes read them.
        pages()->setPageVisible(page, !inTitleBlock_);
    }

    Form addAdvancedPage(bool mayJoinTitleBlock)
    {
        const Form page = addPage(tr("Avancé"));
        const Form group = page.group(tr("Dessin && Cartouche"));
        // One box serves both directions: ticked, it takes the drawing out of the title block or
        // puts it in, depending on where it is now.
        titleBlock_ =
            group.check("CBCartouche", inTitleBlock_ ? tr("Enlever ce dessin du cartouche")
                                                     : tr("Intégrer ce dessin au cartouche"));
        titleBlock_.enabled(mayJoinTitleBlock);
        if (!mayJoinTitleBlock) {
            group
                .banner(tr("Ce type de dessin ne peut s'intégrer au cartouche:") + ' ' +
                        tr("Seuls les dessins sans texte le peuvent."))
                .named("PanInfo");
        } else if (inTitleBlock_) {
            group.note(tr("( Le dessin ne sera pas effacé, mais ne sera plus intégré au cartouche "
                          "de ce folio )"));
        } else {
            group.note(tr("( Le dessin sera intégré au cartouche de ce folio, donc peut se "
                          "dupliquer sur un nouveau folio )"));
        }
        return page;
    }

    // A reference, not a copy: apply() hands it to the edit to say which figure changes, so the
    // caller's figure must outlive the dialog.
    const Figure& original_;
    Figure figure_;
    Control<QCheckBox> lineToOthers_, fillToOthers_, titleBlock_;
    FolioScope* scope_ = nullptr;

private:
    TTaille previewBox() const override { return figure_.CalculerTaille(); }
    void paintPreview(const PaintContext& context) const override { paint(context, styled()); }

    bool validate() override
    {
        // The choice of folios is checked only when it will be used, so an incomplete one does not
        // block OK for a change to this figure alone.
        const bool spreads = lineToOthers_->isChecked() || fillToOthers_->isChecked();
        return !spreads || scope_->validate(tr("Appliquer aussi"));
    }

    void apply() override
    {
        Edit edit(host_, windowTitle());
        // The new looks are assigned to the figure that the edit returns, and spread() receives
        // that same figure. It therefore serves as a model that already has its final style.
        spread(edit.document(), edit.change(original_) = styled());
        edit.commitIfChanged();
    }

    bool inTitleBlock_;
};

/// Drawings with or without a text, whose dimensions can be imposed.
template <typename Drawing>
class DrawingStyleDialog : public FigureStyleDialog<Drawing> {
    using Base = FigureStyleDialog<Drawing>;
    using Base::figure_;
    using Base::tr;

    // Decided at compile time: it selects the list to change, and whether the controls for texts
    // and gaps are built at all.
    static constexpr bool captioned = std::is_same_v<Drawing, TDessinDaT>;

public:
    DrawingStyleDialog(EditorHost& host, const Drawing& drawing, TDlgActionMode mode,
                       LineStyleOffer offer)
        : Base(host, drawing, mode, drawing.TexteNature(), drawing.Style, offer)
    {
        this->addOthersPage(drawing.TexteNature() + 's');
        const Form group = this->addAdvancedPage(!captioned).group(tr("Imposer les dimensions"));
        if (drawing.IsLigne())
            addLineSize(group.row());
        else if (drawing.IsRectangle())
            addRectangleSize(group.row());
        else
            addDiameter(group.row());
        if constexpr (captioned) {
            restrictArrows(group);
            const DimensionStyle gaps = host.document().dimensionStyle();
            // The page needs a dimension with attachment lines, a document that has a dimension
            // style, and a keeper for the result.
            if (drawing.IsCotationAvecLigneAttache() && gaps && dimensionGapsKeeper())
                addGapsPage(*gaps);
        }
        // Called here and not in a base constructor: the preview it creates relies on the virtual
        // previewBox() and styled(), which would not reach this class while a base is still being
        // built.
        this->complete(0.9);
    }

private:
    static Control<TSaisieNombre> length(const Form& row, const QString& name,
                                         const QString& caption, double value)
    {
        return row.millimetres(name, caption, {.min = 0, .max = 1000}).set(roundToInt(value));
    }

    void addApplyButton(const Form& row, const QString& name, const std::function<void()>& resize)
    {
        // The button changes figure_ at once and OK saves figure_, so a size that is typed but not
        // applied has no effect. The resize function is captured by value because it must live as
        // long as the button, beyond this call.
        row.button(name, tr("Appliquer"), [this, resize] {
            resize();
            if constexpr (captioned) {
                // The box does not exist yet when the button is built; restrictArrows() makes it
                // later in the constructor. Reading it here is sound because this runs on a click.
                if (placeText_->isChecked())
                    figure_.PositionnerTexteInitial(figure_.IsLigne());
            }
            this->refreshPreview();
        });
        row.stretch();
    }

    void addLineSize(const Form& row)
    {
        const auto size = length(row, "SNL1", tr("Longueur"), figure_.Longueur());
        const auto angle =
            row.number("SNL2", tr("Angle"), {.min = -360, .max = 360, .decimals = 2, .unit = "°"})
                .set(figure_.AngleRpn());
        // The two controls are captured by copy, since the local handles are gone by the time of
        // the click. Length and angle are imposed together, so changing one also applies the other
        // as it is shown.
        addApplyButton(row, "BtnDimLi", [=, this] {
            figure_.ImposerDimensionLigne(size->hundredths(), angle->ValeurR());
        });
    }

    void addRectangleSize(const Form& row)
    {
        const auto width = length(row, "SNR1", tr("Longueur"), figure_.TailleH());
        const auto height = length(row, "SNR2", tr("Hauteur"), figure_.TailleV());
        addApplyButton(row, "BtnDimRe", [=, this] {
            figure_.ImposerDimensionRectangle(width->hundredths(), height->hundredths());
        });
    }

    void addDiameter(const Form& row)
    {
        // The horizontal extent stands for the diameter. This is also the branch for a drawing
        // that is neither a line nor a rectangle.
        const auto diameter = length(row, "SNC1", tr("Diamètre"), figure_.TailleH());
        addApplyButton(row, "BtnDimCe",
                       [=, this] { figure_.ImposerDimensionCercle(diameter->hundredths()); });
    }

    /// The gaps are the program's, shared by all its documents.
    void addGapsPage(const TOptionCotation& gaps)
    {
        // Must be filled before the fields below are bound, since they reach into the optional.
        gaps_ = gaps;
        const Form page = this->addPage(tr("Options"));
        const Form group = page.group(tr("Cotation avec lignes d'attache"));
        const NumberOptions range{.min = 0, .max = 10, .unit = "mm", .scale = 100};
        group.number("SNE1", tr("E1"), range)
            .bind(gaps_->Espace1)
            .tip(tr("Espace vide Objet / Lignes d'attache"));
        group.note(tr("E1: Espace vide Objet / Lignes d'attache"));
        group.number("SNE2", tr("E2"), range)
            .bind(gaps_->Espace2)
            .tip(tr("Prolongement lignes d'attache"));
        group.note(tr("E2: Prolongement lignes d'attache"));
        const Form important = page.group(tr("Important"));
        important.note(tr("Ces options sont communes à l'ensemble de l'armoire\n"
                          "( Option globale de Mokran )"));
        placeDimensions_ = page.check("CBCot", tr("Repositionner les textes des cotations"));
    }

    void spreadGaps(FolioDocument& document) const
    {
        // Empty means that addGapsPage() was not called, in which case placeDimensions_ was not
        // made either. This return guards both.
        if (!gaps_)
            return;
        // Unchanged gaps are neither written to the document nor passed to the keeper. The texts
        // can still be repositioned below, as that depends on its own box alone.
        if (gaps_ != document.dimensionStyle()) {
            document.setDimensionStyle(*gaps_);
            dimensionGapsKeeper()(*gaps_);
        }
        if (placeDimensions_->isChecked())
            document.ListDat.PositionnerTexteInitial_Cotation(true);
    }

    void restrictArrows(const Form& sizes)
    {
        placeText_ = sizes.check(figure_.IsLigne() ? "CBLigne1" : "CBRect1",
                                 tr("Repositionner le texte"), true);
        const Control<RadioGroup> border = this->border_;
        if (figure_.IsLigne()) {
            // Drawings with a text take their pattern from the border radios, even when they are
            // lines. For a line, the width can be edited only while that pattern is solid.
            enableIf([border] { return border.value<TPenStyle>() == TPenStyle::psSolid; }, {border},
                     {this->width_});
        }
        for (const TPenStyle broken : {TPenStyle::psDot, TPenStyle::psDashDot})
            border->button(broken)->setEnabled(figure_.Tipe != TDessinAvecTexte::dat_flI);
    }

    Drawing styled() const override
    {
        // Combines the two halves of the edit: figure_ carries the sizes imposed so far, and the
        // looks are read afresh from the controls. Working on a copy leaves figure_ free of looks
        // until OK.
        Drawing drawing = figure_;
        drawing.Style = this->Style();
        return drawing;
    }

    void spread(FolioDocument& document, Drawing& changed) override
    {
        if constexpr (captioned) {
            spreadOver(document.ListDat, changed);
            spreadGaps(document);
        } else {
            spreadOver(document.ListDst, changed);
            // The move comes last, so that the drawing is still in its place while spreadOver()
            // reads it as a model.
            if (this->titleBlock_->isChecked())
                moveToOtherList(document.ListDst, document.FolioActif()->LCartoucheDst, changed);
        }
    }

    void spreadOver(DrawingList<Drawing>& list, const Drawing& model) const
    {
        // Line and fill spread separately, each to drawings of the model's kind on the chosen
        // folios. With both boxes unticked nothing else is touched.
        if (this->lineToOthers_->isChecked())
            list.ModifierTrait(model.Tipe, model.Style, this->scope_->folios());
        if (this->fillToOthers_->isChecked())
            list.ModifierInterieur(model.Tipe, model.Style, this->scope_->folios());
    }

    Control<QCheckBox> placeText_;
    std::optional<TOptionCotation> gaps_;
    Control<QCheckBox> placeDimensions_;
};

// A curve has only a colour and a width in common with the line style, so just these two pass
// through Style(). The shapes and sizes of its two ends have controls of their own, and styled()
// merges them all into a copy.
class CurveStyleDialog : public FigureStyleDialog<TDessinCourbe> {
public:
    CurveStyleDialog(EditorHost& host, const TDessinCourbe& curve)
        : FigureStyleDialog(host, curve, TDlgActionMode::aModifier, tr("Courbe de Bezier"),
                            {.ColorT = curve.Color, .Width = curve.Width},
                            {.Show_AlwayEpaisseur = true})
    {
        patterns_.widget()->hide();
        const Form ends = linePage_.group(tr("Extrémité"));
        first_ = addEnd(ends.row("A1"), "CBextrem1", "SnExtrem1", curve.Extrem1);
        second_ = addEnd(ends.row("A2"), "CBExtrem2", "SnExtrem2", curve.Extrem2);
        adjacent_ = linePage_.check("CBox", tr("Appliquer aux courbes adjacentes"));
        addOthersPage(tr("Courbe de Bezier(s)"));
        // Hidden but kept, because validate() still reads it.
        fillToOthers_->hide();
        addAdvancedPage(false);
        complete(0.9);
    }

private:
    struct End {
        Control<QComboBox> kind;
        Control<TSaisieNombre> size;

        TCourbeExtremite value(TCourbeExtremite old) const
        {
            return {kind.value(old.Tipe), size.value(old.Dim)};
        }
    };

    static End addEnd(const Form& row, const QString& kindName, const QString& sizeName,
                      TCourbeExtremite end)
    {
        using enum TCourbeTypeExtremite;
        // The combo receives texts only, so the position of an entry stands for its enumerator.
        // The order here has to remain that of the enumeration.
        const Choices kinds{TexteExtremiteCourbe(beNone), TexteExtremiteCourbe(beFleche01),
                            TexteExtremiteCourbe(beFleche02)};
        return {row.combo(kindName, {}, kinds).set(end.Tipe),
                row.millimetres(sizeName, tr("Taille"), {.min = 0.1, .max = 100, .step = 0.1})
                    .set(end.Dim)};
    }

    TDessinCourbe styled() const override
    {
        TDessinCourbe curve = figure_;
        curve.Color = Style().ColorT;
        curve.Width = Style().Width;
        curve.Extrem1 = first_.value(curve.Extrem1);
        curve.Extrem2 = second_.value(curve.Extrem2);
        return curve;
    }

    void spread(FolioDocument& document, TDessinCourbe& changed) override
    {
        // Adjacent curves are handled apart from the folio choice: this box works even when
        // nothing is ticked on the page for other curves.
        if (adjacent_->isChecked())
            document.ListDcb.ModifierAdjacent_Tous(changed);
        if (lineToOthers_->isChecked())
            document.ListDcb.ModifierTrait(changed.TypeCourbe, changed, scope_->folios());
    }

    End first_, second_;
    Control<QCheckBox> adjacent_;
};

} // namespace

// Set this before a dialog is opened, since the constructor decides whether to show the gaps page.
// A later call replaces the earlier callback.
void setDimensionGapsKeeper(std::function<void(const TOptionCotation&)> keep)
{
    dimensionGapsKeeper() = std::move(keep);
}

void ModifierDessinDst(EditorHost& host, const TDessinDsT& drawing, TDlgActionMode mode)
{
    // A line gets the line patterns and no fill; other shapes get the border patterns and a fill.
    // The dialog's template argument is deduced from the drawing.
    const bool line = drawing.IsLigne();
    DrawingStyleDialog(host, drawing, mode,
                       {.Show_Interieur = !line, .Show_StyleL = line, .Show_StyleR = !line})
        .run();
}

void ModifierDessinDat(EditorHost& host, const TDessinDaT& drawing)
{
    // Border patterns are offered for arrows too, which is why restrictArrows() limits them
    // afterwards. The mode is fixed, so this dialog never treats its drawing as part of the title
    // block.
    DrawingStyleDialog(host, drawing, TDlgActionMode::aModifier,
                       {.Show_Interieur = drawing.IsRectangle(), .Show_StyleR = true})
        .run();
}

void ModifierCourbe(EditorHost& host, const TDessinCourbe& curve)
{
    CurveStyleDialog(host, curve).run();
}

} // namespace quimbel
