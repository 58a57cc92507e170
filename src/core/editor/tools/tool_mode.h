#pragma once

namespace quimbel {

/// The tool in use in a window: those of the shared tools, then each program's own.
enum class TMode {
    mNul, ///< No tool: selection and pointing.
    mSymboleNew,
    mTexteNew,
    mZoneTexteNew,
    mLogoNew,
    mTabNew,
    mZoneNoteNew,
    mNewDst_rect,
    mNewDst_reca,
    mNewDst_lign,
    mNewDst_cerc,
    mNewDat_fct,
    mNewDat_V,
    mNewDat_I,
    mNewDCourbe,
    mModifier,
    mDeplacer,
    mSupprimer,
    mBlockCopier,
    mBlockDeplacer,
    mBlockSupprimer,
    mBlockOuvrir,    ///< Places a block read from a file.
    mBlockEcrire,    ///< Writes a block to a file.
    mMenuCopierBloc, ///< To the clipboard.
    mMenuCollerBloc, ///< From the clipboard.
    mMenuCouperBloc,
    mMain, ///< The hand that drags the view.
    mZoomZone,
    mChangerOrigine,
    mRenseigner, ///< Shows the information of the object clicked.
    mCopierMiseEnForme,
    m_Annuler, ///< Undo in progress.
    m_VueFolio,
    m_VueSchema,
    firstOwn, ///< A program numbers the modes of its own tools from here.
};

/// The mode of a program's own tool, counted from 0.
constexpr TMode ownMode(int index)
{
    return TMode(int(TMode::firstOwn) + index);
}

} // namespace quimbel
