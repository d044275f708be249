#pragma once

namespace velko {

// The author chose another project folder: every editor's state holder drops what it holds and
// loads from the new folder (an empty folder gives an empty editor). Nothing of the old project
// may be written into the new one.
struct ProjectFolderChanged
{
    bool operator==(const ProjectFolderChanged &) const = default;
};

} // namespace velko
