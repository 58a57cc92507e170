#pragma once

namespace quimbel {

/// The tool in use in a window.
enum class TMode {
    mNul,     ///< No tool: selection and pointing.
    m1FilNew, ///< One wire, a bend at a time.
    mPFilNew, ///< Several parallel wires at once.
    mJonctionNew,
    mNumeroNew, ///< A wire number, by hand.
    mCableNew,
    mSymboleNew,
    mDefCableTracerDefinir, ///< Cable definition: draw its line, then define it.
    mDefCableDefinirPlacer, ///< Cable definition: define it, then place it.
    mEntreCableNew,
    mTexteNew,
    mRenvoiNew,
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
    mScinderConducteur, ///< Cuts, splits, adjusts and simplifies wires.
    m_Annuler,          ///< Undo in progress.
    m_VueFolio,
    m_VueSchema,
};

} // namespace quimbel
