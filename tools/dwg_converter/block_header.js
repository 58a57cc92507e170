// Writes a block record's header in a time proportional to its entities. The library's writer
// looks each owned handle up in a list, once to drop duplicates and once to find its entity, which
// is quadratic in the model space: 500 folios, some 380,000 entities, did not end in two minutes.
// The fields and their order are the library's; only the look-ups go through sets and maps.
import {
    ACadVersion, BlockTypeFlags, DwgObjectWriter, DwgReferenceType,
} from '@node-projects/acad-ts';
import { replaceMethod } from './patching.js';

function appendMissing(handles, more) {
    const present = new Set(handles);
    for (const handle of more) {
        if (!present.has(handle)) {
            handles.push(handle);
            present.add(handle);
        }
    }
    return handles;
}

function ownedHandlesOf(record, entityHandles) {
    const stored = record.layout == null && record.ownedObjectHandles.length > 0;
    return appendMissing([...(stored ? record.ownedObjectHandles : entityHandles)], entityHandles);
}

function insertHandlesOf(record, inserts) {
    const handles = inserts.map((insert) => insert.handle);
    if (record.name.toUpperCase().startsWith('*T'))
        appendMissing(handles, record.insertHandles);
    return handles;
}

// The first entity of each handle, as a search from the start would find it.
function entitiesByHandle(entities) {
    const byHandle = new Map();
    for (const entity of entities) {
        if (!byHandle.has(entity.handle))
            byHandle.set(entity.handle, entity);
    }
    return byHandle;
}

function entryName(record, flags) {
    if ((flags & BlockTypeFlags.Anonymous) !== 0)
        return record.name.substring(0, 2);
    if (record.layout != null)
        return record.name.replace(/[0-9]/g, '');
    return record.name;
}

function isExternal(flags) {
    return (flags & BlockTypeFlags.XRef) !== 0 || (flags & BlockTypeFlags.XRefOverlay) !== 0;
}

function writeNameAndFlags(self, record, flags) {
    const writer = self._writer;
    writer.writeVariableText(entryName(record, flags));
    self._writeXrefDependantBit({ flags });
    writer.writeBit((flags & BlockTypeFlags.Anonymous) !== 0);
    writer.writeBit(record.hasAttributes);
    writer.writeBit((flags & BlockTypeFlags.XRef) !== 0);
    writer.writeBit((flags & BlockTypeFlags.XRefOverlay) !== 0);
    if (self.r2000Plus)
        writer.writeBit(record.isUnloaded);
}

function writeBlockData(self, record, flags, ownedCount, insertCount) {
    const writer = self._writer;
    if (self.r2004Plus && !isExternal(flags))
        writer.writeBitLong(ownedCount);
    writer.write3BitDouble(record.blockEntity.basePoint);
    writer.writeVariableText(record.blockEntity.xRefPath);
    if (self.r2000Plus) {
        for (let i = 0; i < insertCount; i++)
            writer.writeByte(1);
        writer.writeByte(0);
        writer.writeVariableText(record.blockEntity.comments);
        writer.writeBitLong(0);
    }
    if (self.r2007Plus) {
        writer.writeBitShort(record.units);
        writer.writeBit(record.isExplodable);
        writer.writeByte(record.canScale ? 1 : 0);
    }
}

// Releases 13 to 2000 name the first and last entity instead of listing them.
function writeEntityRange(self, flags, entities) {
    const older = self._version >= ACadVersion.AC1012 && self._version <= ACadVersion.AC1015;
    if (!older || isExternal(flags))
        return;
    const first = entities.length > 0 ? entities[0] : 0;
    const last = entities.length > 0 ? entities[entities.length - 1] : 0;
    self._writer.handleReferenceTyped(DwgReferenceType.SoftPointer, first);
    self._writer.handleReferenceTyped(DwgReferenceType.SoftPointer, last);
}

function writeReferences(self, type, handles, objects) {
    for (const handle of handles) {
        const object = objects.get(handle);
        if (object)
            self._writer.handleReferenceTyped(type, object);
        else
            self._writer.handleReferenceTypedHandle(type, handle);
    }
}

function writeBlockHeader(record) {
    const entities = this._getCompatibleEntities(record.entities);
    const ownedHandles = ownedHandlesOf(record, entities.map((entity) => entity.handle));
    const flags = record.combinedFlags;
    const inserts = this.insertsByBlockName.get(record.name) ?? [];
    const insertHandles = insertHandlesOf(record, inserts);

    this._writeCommonNonEntityData(record);
    writeNameAndFlags(this, record, flags);
    writeBlockData(this, record, flags, ownedHandles.length, insertHandles.length);
    this._writer.handleReferenceTyped(DwgReferenceType.HardPointer, 0);
    this._writer.handleReferenceTyped(DwgReferenceType.HardOwnership, record.blockEntity);
    writeEntityRange(this, flags, entities);
    if (this.r2004Plus) {
        const owned = entitiesByHandle(entities);
        writeReferences(this, DwgReferenceType.HardOwnership, ownedHandles, owned);
    }
    this._writer.handleReferenceTyped(DwgReferenceType.HardOwnership, record.blockEnd);
    if (this.r2000Plus) {
        const byHandle = new Map(inserts.map((insert) => [insert.handle, insert]));
        writeReferences(this, DwgReferenceType.SoftPointer, insertHandles, byHandle);
        this._writer.handleReferenceTyped(DwgReferenceType.HardPointer, record.layout);
    }
    this._registerObject(record);
}

export function writeBlockHeadersInLinearTime() {
    replaceMethod(DwgObjectWriter.prototype, '_writeBlockHeader', writeBlockHeader,
        ['_getCompatibleEntities', '_writeCommonNonEntityData', '_registerObject']);
}
