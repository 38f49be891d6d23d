/*
 * Bakes the art into atlas pages group by group, and skips the groups whose recipes have not
 * changed. BakeArt collects the artworks, sorts them into groups and looks in the ledger of the
 * last bake for groups that can be taken over. The stale ones are drawn, packed and written in
 * parallel. The sprite index comes last, because it is read back from the atlas files that reused
 * and fresh groups alike have in the output folder.
 */
#include <algorithm>
#include <fstream>

#include "bake/bitmap_tools.h"
#include "bake/page_packer.h"
#include "bake/parallel.h"
#include "bake/source_json.h"
#include "bake/steps.h"

namespace halvek {
namespace {

/// The baking of one page group.
struct GroupBake {
    PageGroup group;
    std::vector<DrawnArtwork> artworks;
    /// A digest of the recipes; it names the group in the ledger.
    std::string fingerprint;
    std::vector<std::string> outputs;
};

std::vector<GroupBake> SortIntoGroups(const Artworks& artworks) {
    std::map<PageGroup, std::vector<DrawnArtwork>> members;
    // The groups only borrow the artworks, so the list passed in must outlive them.
    for (const auto& artwork : artworks) members[artwork->Group()].push_back({artwork.get()});

    std::vector<GroupBake> groups;
    for (auto& [group, drawn] : members) {
        // The group's name goes into the digest too, and the recipes are joined in the order
        // found, so a changed order can also make a group stale.
        std::string recipes = group.name;
        for (const DrawnArtwork& member : drawn) recipes += member.artwork->Recipe();
        groups.push_back({group, std::move(drawn), std::to_string(std::hash<std::string>{}(recipes))});
    }
    return groups;
}

/// Takes over a group's files from the last bake, if it had the same recipes and they are all still there.
bool Reuse(GroupBake& bake, const SourceJson& ledger, Workspace& workspace) {
    if (!ledger.contains(bake.fingerprint)) return false;
    const auto outputs = ledger[bake.fingerprint].get<std::vector<std::string>>();
    const auto isThere = [&](const std::string& name) { return exists(workspace.Output() / name); };
    // An empty list passes this test, so a group that yielded no files last time is reused as
    // well.
    if (!std::ranges::all_of(outputs, isThere)) return false;
    for (const std::string& name : outputs) workspace.Keep(name);
    bake.outputs = outputs;
    return true;
}

BakedFiles FilesOf(const PackedPage& page) {
    const std::string& image = page.atlas.Pages().front().image;
    BakedFiles files{{image + ".png", EncodePngQuickly(page.bitmap)},
                     {image + ".atlas", page.atlas.ToText()}};
    for (const DrawnArtwork& drawn : page.contents) {
        // Merging keeps the entries that are already there, so an artwork cannot displace the
        // page's own image or atlas.
        files.merge(Blaming(drawn.artwork->File(), [&] { return drawn.artwork->Finish(page.atlas); }));
    }
    return files;
}

void BakeGroups(std::vector<GroupBake*>& groups, Workspace& workspace) {
    std::vector<DrawnArtwork*> artworks;
    for (GroupBake* bake : groups) {
        for (DrawnArtwork& drawn : bake->artworks) artworks.push_back(&drawn);
    }
    // Packing needs the pictures of every artwork in a group, so drawing is a pass of its own over
    // the artworks of all groups.
    ForEachInParallel(artworks, [](DrawnArtwork* drawn) {
        drawn->pictures = Blaming(drawn->artwork->File(), [&] { return drawn->artwork->Draw(); });
    });
    ForEachInParallel(groups, [&](GroupBake* bake) {
        for (const PackedPage& page : PackPages(bake->group, bake->artworks)) {
            for (const auto& [name, bytes] : FilesOf(page)) {
                workspace.Write(name, bytes);
                bake->outputs.push_back(name.generic_string());
            }
        }
    });
}

/// One atlas of all the sprite pages, in which the game looks sprites up by path.
std::string SpriteIndex(const std::vector<GroupBake>& groups, const Workspace& workspace) {
    Atlas index;
    for (const GroupBake& bake : groups) {
        if (bake.group.kind == PageGroup::Kind::Figures) continue;
        for (const std::string& name : bake.outputs) {
            if (!name.ends_with(".atlas")) continue;
            const Atlas page = Atlas::Parse(ReadWholeFile(workspace.Output() / name));
            index.AddPage(page.Pages().front());
            for (const AtlasRegion& region : page.Regions()) index.AddRegion(region);
        }
    }
    return index.ToText();
}

} // namespace

void BakeArt(Workspace& workspace, const FilePath& ledgerFile) {
    const ArtStyle style(workspace);
    Artworks artworks;
    FindSprites(workspace, style, artworks);
    FindFigures(workspace, style, artworks);

    // A missing or malformed ledger parses to a discarded value that contains no fingerprint, so
    // every group is then baked.
    const SourceJson oldLedger = SourceJson::parse(std::ifstream(ledgerFile), nullptr, false);
    std::vector<GroupBake> groups = SortIntoGroups(artworks);
    // These point into `groups`, which must not grow or shrink from here on.
    std::vector<GroupBake*> stale;
    SourceJson ledger = SourceJson::object();
    for (GroupBake& bake : groups) {
        if (Reuse(bake, oldLedger, workspace)) {
            ledger[bake.fingerprint] = bake.outputs;
        } else {
            stale.push_back(&bake);
        }
    }

    // Written now as well, so that a bake that fails halfway vouches for nothing it has touched.
    std::ofstream(ledgerFile) << ledger;
    BakeGroups(stale, workspace);
    for (const GroupBake* bake : stale) ledger[bake->fingerprint] = bake->outputs;
    std::ofstream(ledgerFile) << ledger;

    workspace.Write(std::string(Atlas::kSpriteIndex) + ".atlas", SpriteIndex(groups, workspace));
}

} // namespace halvek
