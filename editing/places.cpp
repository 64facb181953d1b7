#include "editing/places.h"

#include <cstdlib>
#include <system_error>

namespace quarrion {

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// An XDG base directory: the variable when it is absolute, else HOME/fallback.
fs::path BaseDirectory(const std::string& variable, const std::string& home, const char* underHome) {
  if (!variable.empty() && fs::path(variable).is_absolute()) return fs::path(variable);
  if (home.empty()) return {};
  return fs::path(home) / underHome;
}

bool IsDirectory(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

Environment Environment::OfProcess() {
  return Environment{Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("XDG_DATA_HOME")};
}

fs::path ProgramDirectory() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return program.parent_path();
}

fs::path InstalledTileDirectory(const fs::path& programDirectory) {
  if (programDirectory.empty()) return {};
  return (programDirectory / kInstalledTileDirectory).lexically_normal();
}

FallbackPlaces FallbackPlacesFor(const fs::path& programDirectory, const Environment& environment) {
  FallbackPlaces places;
  places.tileDirectory = InstalledTileDirectory(programDirectory);
  const fs::path config = BaseDirectory(environment.xdgConfigHome, environment.home, ".config");
  if (!config.empty()) places.settingsFile = config / "quarrion" / "vexloredit.ini";
  const fs::path data = BaseDirectory(environment.xdgDataHome, environment.home, ".local/share");
  if (!data.empty()) places.dataDirectory = data / "quarrion";
  return places;
}

fs::path UserSettingsFile(const Environment& environment) {
  const fs::path config = BaseDirectory(environment.xdgConfigHome, environment.home, ".config");
  return config.empty() ? fs::path() : config / "quarrion" / "quarrion.ini";
}

fs::path ChooseTileDirectory(const fs::path& given, const fs::path& fallback) {
  if (IsDirectory(given) || !IsDirectory(fallback)) return given;
  return fallback;
}

}  // namespace quarrion
