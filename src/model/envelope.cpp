// Creating the envelope and adding records to it.
#include "model/model.h"

namespace model {

// Init resets every list, map, set and flag, and drops the cached placement, so the envelope can
// be initialised again for another input.
void Envelope::Init(const Text& name, const Text& relativeDirectory, const Text& srcRootDirectory) {
    Name = name;
    Directory = relativeDirectory;
    SrcRootDirectory = srcRootDirectory;

    // The package is the last directory of the relative path.
    std::string_view dir = relativeDirectory;
    // Leaving out the last character keeps a trailing slash from counting as the last separator.
    // For "a/b/c/", the slash found is the one before "c", dir.substr gives "/c/", and skipping
    // slashes leaves "c".
    std::string_view withoutLast = dir.empty() ? dir : dir.substr(0, dir.size() - 1);
    size_t slash = withoutLast.rfind('/');
    if (slash == std::string_view::npos) {
        Package = relativeDirectory;
    } else {
        Package.clear();
        for (char c : dir.substr(slash))
            if (c != '/') Package += c;
    }
    // A path with no inner slash, such as "pkg/", is copied whole above and loses its trailing
    // slash here.
    if (!Package.empty() && Package.back() == '/') Package.pop_back();

    PackageCompletePath = Directory;
    if (!PackageCompletePath.empty() && PackageCompletePath.back() == '/') PackageCompletePath.pop_back();

    PackageInitCap = Package;
    // Only an ASCII lower-case first letter is raised, so "store" becomes "Store" and other first
    // characters stay as they are.
    if (!PackageInitCap.empty() && PackageInitCap[0] >= 'a' && PackageInitCap[0] <= 'z')
        PackageInitCap[0] = static_cast<char>(PackageInitCap[0] - 'a' + 'A');

    Current = nullptr;
    BeanList.clear();
    FuncList.clear();
    Lookup.clear();
    ImportList.clear();
    Flag.clear();
    PackageFlag.clear();
    GenerateRunCodeFlag = false;
    GenerateRunWSCodeFlag = false;
    PrimitiveReturnTypeSet.clear();
    PrimitiveListReturnTypeSet.clear();
    MapReturnTypeList.clear();
    NullTypeSet.clear();
    ListOfNullTypeSet.clear();
}

PlacementRef Envelope::CurrentPlacement() {
    // The cached placement is reused while it still matches the package, path and name. After Init
    // changes any of them, the next record gets a newly made one.
    if (Current == nullptr || Current->Package != Package || Current->PackageCompletePath != PackageCompletePath ||
        Current->EnvelopeName != Name)
        Current = MakePlacement(Package, PackageCompletePath, Name);
    return Current;
}

void Envelope::AddBean(Bean b) {
    b.IsPlainBeanFlag = true;
    for (size_t i = 0; i < b.BeanMemberList.size(); ++i) {
        BeanMember& m = b.BeanMemberList[i];
        // Every member but the last gets "," and the last gets " ", so the members can be listed
        // in generated code without special-casing the end.
        m.S = i + 1 == b.BeanMemberList.size() ? " " : ",";
        // A bean counts as plain only if every member has P set. A bean without members stays
        // plain.
        if (!m.P) b.IsPlainBeanFlag = false;
    }
    BeanList.push_back(std::move(b));
}

}  // namespace model
