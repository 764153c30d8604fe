// Placeholder translation unit so the library exists before its first service lands.
namespace bix::localservice {
int LibraryVersion() { return 1; }
}  // namespace bix::localservice
