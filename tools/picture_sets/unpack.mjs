// Writes every drawing of an Iconify icon set as an SVG file of its own, named after the drawing.
// Usage: node unpack.mjs <icons.json> <folder>
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [iconsJson, folder] = process.argv.slice(2);
const set = JSON.parse(readFileSync(iconsJson, "utf8"));
const drawnKeys = new Set(["body", "width", "height", "hidden"]);
const aliasKeys = new Set(["parent", "hFlip"]);

function refuseUnknown(name, entry, known) {
    const unknown = Object.keys(entry).filter((key) => !known.has(key));
    if (unknown.length > 0)
        throw new Error(`${iconsJson}: ${name} has ${unknown.join(", ")}, which the builder does not draw`);
}

function svgOf(name) {
    const alias = set.aliases?.[name] ?? {};
    refuseUnknown(name, alias, aliasKeys);
    const icon = set.icons[alias.parent ?? name];
    if (!icon)
        throw new Error(`${iconsJson}: ${name} stands for the missing ${alias.parent}`);
    refuseUnknown(name, icon, drawnKeys);
    const width = icon.width ?? set.width;
    const height = icon.height ?? set.height;
    const body = alias.hFlip ? `<g transform="matrix(-1 0 0 1 ${width} 0)">${icon.body}</g>` : icon.body;
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}">${body}</svg>\n`;
}

mkdirSync(folder, { recursive: true });
for (const name of [...Object.keys(set.icons), ...Object.keys(set.aliases ?? {})])
    writeFileSync(join(folder, `${name}.svg`), svgOf(name));
