// From DWG to a text DXF file of the same version.
import { LibreDwg } from '@mlightcad/libredwg-web';
import { restoreLostWidths } from './lost_widths.js';

export async function convert(dwg) {
    const dxf = (await LibreDwg.create()).dwg_write_dxf(dwg);
    if (!dxf)
        throw new Error('Ce fichier DWG est endommagé ou sa version est inconnue.');

    // Every layer comes out with a negative colour, which would mean that it is switched off.
    const negativeColor = /(AcDbLayerTableRecord\r?\n(?:.*\r?\n){4} 62\r?\n *)-/g;
    const text = Buffer.from(dxf).toString('latin1');
    return Buffer.from(restoreLostWidths(text.replace(negativeColor, '$1'), dwg), 'latin1');
}
