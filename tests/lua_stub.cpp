/*
 * Runs level text in a real Lua state against a stub of the game and hands back what the level
 * called. The constructor loads the stub, whose functions check their arguments and log calls in
 * the global table records. Run loads and executes a level, Compile only loads it, and Call runs a
 * global function, so the level that defines it must have run first. These three return an empty
 * string on success and the error message otherwise. TakeRecords copies the log out and empties
 * it, so each take holds only the calls since the last.
 */
#include "lua_stub.h"

#include <lua.hpp>

#include <stdexcept>

namespace quarrion::testing {

namespace {

// The game's functions as far as a level file uses them. Each records its
// call; arguments of the wrong type are errors, as they would be in the game.
constexpr const char* kStub = R"lua(
records = {}
TRUE = true
FALSE = false
local order = {"name", "text", "target", "action", "signal", "trigger", "on", "orientation", "flavor", "color",
               "length", "strength", "interval", "loop", "invisible", "player", "mouseforce", "controllers", "force",
               "range", "targetx", "targety", "type"}
-- The attributes that hold names and words: strings in either form.
local words = {name = true, text = true, target = true, action = true, signal = true, flavor = true, type = true}
local known = {}
for _, key in ipairs(order) do known[key] = true end

local function record(...)
  local r = {}
  for i = 1, select("#", ...) do r[i] = tostring((select(i, ...))) end
  records[#records + 1] = r
end

-- A level never reaches the system: a call of os or io is only recorded,
-- as "os.exit" and the like, and does nothing.
local function guarded(library)
  return setmetatable({}, {__index = function(_, key)
    return function(...) record(library .. "." .. key, ...) end
  end})
end
os = guarded("os")
io = guarded("io")

local function place(call)
  return function(name, x, y, attributes, extra)
    assert(type(name) == "string", call .. ": name is not a string")
    assert(extra == nil, call .. ": too many arguments")
    local r = {call, name, x, y}
    if attributes ~= nil then
      assert(type(attributes) == "table", call .. ": attributes are not a table")
      for key, value in pairs(attributes) do
        assert(known[key], call .. ": unknown attribute " .. tostring(key))
        if numbers_as_numbers and not words[key] then
          assert(type(value) == "string" or type(value) == "number", call .. ": attribute " .. key .. " is no value")
          assert(type(value) == "number" or not (value:match("^%-?%d+$") or value:match("^%-?%d+%.%d+$")),
                 call .. ": attribute '" .. key .. "' write failed: value type mismatch")
        else
          assert(type(value) == "string", call .. ": attribute " .. key .. " is not a string")
        end
      end
      for _, key in ipairs(order) do
        if attributes[key] ~= nil then r[#r + 1] = key; r[#r + 1] = attributes[key] end
      end
    end
    record(table.unpack(r))
  end
end

create_world = function(w, h)
  assert(math.type(w) == "integer" and math.type(h) == "integer", "create_world: size is not integer")
  record("create_world", w, h)
end
set_floor = place("set_floor")
set_stone = place("set_stone")
set_item = place("set_item")
set_actor = place("set_actor")
oxyd_shuffle = function() record("oxyd_shuffle") end
kill_stone = function(x, y)
  assert(math.type(x) == "integer" and math.type(y) == "integer", "kill_stone: coordinates are not integers")
  record("kill_stone", x, y)
end
AddRubberBand = function(a, b, force)
  assert(type(force) == "number", "AddRubberBand: force is not a number")
  record("AddRubberBand", a, b, force)
end
vexlor = {
  GetNamedObject = function(name)
    assert(type(name) == "string", "GetNamedObject: name is not a string")
    return "object:" .. name
  end,
  GetStone = function(x, y)
    assert(math.type(x) == "integer" and math.type(y) == "integer", "GetStone: coordinates are not integers")
    return "stone:" .. x .. "," .. y
  end,
  SendMessage = function(object, message, argument)
    assert(type(message) == "string" and type(argument) == "string", "SendMessage: message is not a string")
    record("SendMessage", object, message, argument)
  end,
  AddConstantForce = function(x, y)
    assert(math.type(x) == "integer" and math.type(y) == "integer", "AddConstantForce: not integers")
    record("AddConstantForce", x, y)
  end,
}
)lua";

}  // namespace

LuaLevelRun::LuaLevelRun(LuaForm form) : form_(form), L_(luaL_newstate()) {
  if (!L_) throw std::runtime_error("no Lua state");
  // The libraries must be open before the stub runs, as it uses setmetatable and ipairs and then
  // puts its own tables over os and io.
  luaL_openlibs(L_);
  // The stub looks this up at each object call. When true, player="0" is refused but player=0
  // passes; when false, every attribute must be a string.
  lua_pushboolean(L_, form == LuaForm::Lua5);
  lua_setglobal(L_, "numbers_as_numbers");
  // Whichever of the two steps fails leaves its message on top of the stack, where the throw reads
  // it.
  if (luaL_loadstring(L_, kStub) != LUA_OK || lua_pcall(L_, 0, 0, 0) != LUA_OK)
    throw std::runtime_error(std::string("stub: ") + lua_tostring(L_, -1));
}

LuaLevelRun::~LuaLevelRun() { lua_close(L_); }

// Expects the function and then its arguments on the stack; lua_pcall removes them, and the
// message is popped here, so nothing is left behind either way.
std::string LuaLevelRun::Protected(int arguments) {
  if (lua_pcall(L_, arguments, 0, 0) == LUA_OK) return {};
  // An error value that is neither string nor number gives a null pointer, from which no
  // std::string may be built.
  std::string message = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "error";
  lua_pop(L_, 1);
  return message;
}

// On success the compiled chunk stays on the stack for the caller to run or pop; on failure
// nothing stays.
std::string LuaLevelRun::Load(std::string_view levelText) {
  std::string text(levelText);
  // Lua 5 has no upvalue syntax: the old form's "%flag" is read as "flag".
  if (form_ == LuaForm::Lua4)
    for (std::size_t at = text.find("%flag"); at != std::string::npos; at = text.find("%flag", at)) text.erase(at, 1);
  // The mode "t" accepts source text only, not precompiled chunks, and the "=" makes messages name
  // the chunk as plain "level".
  if (luaL_loadbufferx(L_, text.data(), text.size(), "=level", "t") == LUA_OK) return {};
  std::string message = lua_tostring(L_, -1);
  lua_pop(L_, 1);
  return message.empty() ? "error" : message;
}

std::string LuaLevelRun::Run(std::string_view levelText) {
  std::string error = Load(levelText);
  return error.empty() ? Protected(0) : error;
}

std::string LuaLevelRun::Compile(std::string_view levelText) {
  std::string error = Load(levelText);
  // Drops the chunk that was never run, so the stack returns to its former height.
  if (error.empty()) lua_pop(L_, 1);
  return error;
}

std::string LuaLevelRun::Call(const std::string& name) {
  // A missing global is pushed as nil, so there is a value to pop in this case too.
  if (lua_getglobal(L_, name.c_str()) != LUA_TFUNCTION) {
    lua_pop(L_, 1);
    return "no function " + name;
  }
  return Protected(0);
}

// Each record is the call's name followed by its arguments as text: kill_stone(01, 02) comes out
// as "kill_stone", "1", "2".
std::vector<LuaRecord> LuaLevelRun::TakeRecords() {
  std::vector<LuaRecord> out;
  lua_getglobal(L_, "records");
  const lua_Integer n = luaL_len(L_, -1);
  for (lua_Integer i = 1; i <= n; ++i) {
    lua_rawgeti(L_, -1, i);
    LuaRecord record;
    // The stub turns each argument into a string, nil included, so a record has no gaps that could
    // cut this length short.
    const lua_Integer fields = luaL_len(L_, -1);
    for (lua_Integer k = 1; k <= fields; ++k) {
      lua_rawgeti(L_, -1, k);
      std::size_t size = 0;
      const char* s = lua_tolstring(L_, -1, &size);
      // Built with the size, since a text may hold zero bytes.
      record.emplace_back(s, size);
      lua_pop(L_, 1);
    }
    out.push_back(std::move(record));
    // Brings the records table back to the top, where the next lua_rawgeti expects it at -1.
    lua_pop(L_, 1);
  }
  lua_pop(L_, 1);
  // The stub looks up the global records at each call, so later calls land in this new table.
  lua_newtable(L_);
  lua_setglobal(L_, "records");
  return out;
}

std::string LuaLevelRun::ConserveLevel() {
  lua_getglobal(L_, "vexlor");
  lua_getfield(L_, -1, "ConserveLevel");
  // The stub does not define this field, so "nil" means the level never set it, as distinct from
  // setting it to false.
  std::string value = lua_isnil(L_, -1) ? "nil" : (lua_toboolean(L_, -1) ? "true" : "false");
  lua_pop(L_, 2);
  return value;
}

}  // namespace quarrion::testing
