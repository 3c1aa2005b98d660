/*
 * Writes the SVG of each icon named in icons.yaml into the package.
 */
#include "pictures/icon_set.h"
#include "steps/steps.h"

namespace course {

void planIcons(Workshop& workshop, const pictures::Composer& composer)
{
    for (const Field& entry : Field::load(workshop.source("icons.yaml")).items()) {
        const QString output = inPackage + "Asset/icon/" + entry.text() + ".svg";
        const std::optional<QString> svg = composer.icons().find(entry.text());
        // The dereference of `svg` below relies on this check not returning when the icon is
        // absent.
        entry.require(svg.has_value(),
                      "Lucide has no icon \"" + entry.text() + "\" here; " + pictures::addingDrawings);
        // An icon that is listed twice is planned once.
        if (!workshop.plan().makes(output))
            workshop.plan().write(output, svg->toUtf8());
    }
}

} // namespace course
