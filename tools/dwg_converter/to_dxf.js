// From DWG to a text DXF file of the same version.
import { Dwg_File_Type, LibreDwg } from '@mlightcad/libredwg-web';
import { restoreLostWidths } from './lost_widths.js';

// In a DWG file, the flag of a light polyline whose vertices have widths.
const vertexWidthsFlag = 0x20;

function hasTaperingPolylines(library, dwg) {
    const data = library.dwg_read_data(dwg, Dwg_File_Type.DWG);
    if (data === undefined)
        return false;
    try {
        const database = library.convert(data);
        const blocks = database.tables?.BLOCK_RECORD?.entries ?? [];
        const entities = [database.entities, ...blocks.map((block) => block.entities ?? [])].flat();
        return entities.some((entity) => entity.type === 'LWPOLYLINE' && entity.flag & vertexWidthsFlag);
    } catch {
        return false; // The DXF text is good without the widths.
    } finally {
        library.dwg_free(data);
    }
}

export async function convert(dwg) {
    const library = await LibreDwg.create();
    const dxf = library.dwg_write_dxf(dwg);
    if (!dxf)
        throw new Error('Ce fichier DWG est endommagé ou sa version est inconnue.');

    // Every layer comes out with a negative colour, which would mean that it is switched off.
    const negativeColor = /(AcDbLayerTableRecord\r?\n(?:.*\r?\n){4} 62\r?\n *)-/g;
    let text = Buffer.from(dxf).toString('latin1').replace(negativeColor, '$1');
    // The second reading costs time, and only files with tapering polylines need it.
    if (hasTaperingPolylines(library, dwg))
        text = restoreLostWidths(text, dwg);
    return Buffer.from(text, 'latin1');
}
