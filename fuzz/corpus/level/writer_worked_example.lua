-- NAME=Demo
-- AUTHOR=Ann

levelw=20
levelh=13

local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}
create_world( levelw, levelh)
vexlor.ConserveLevel=FALSE

vexlor.AddConstantForce(0,0)
set_actor("ac-blackball", 02.5, 03.5, {name="ball", player="0"})
set_floor("fl-normal", 02, 03)
set_floor("fl-normal", 02, 04)
set_floor("fl-normal", 03, 03)
set_stone("st-door-h", 05, 03, {name="door"})
set_stone("st-oxyd", 07, 04, {name="oxyd", flavor="a", color="0"})
set_item("it-vortex-open", 03, 03, {targetx="10.5", targety="1.0"})
oxyd_shuffle()
AddRubberBand(vexlor.GetNamedObject("ball"), vexlor.GetStone(07,04),10)


function doors()
%flag[1] = %flag[1] + 1
if %flag[1] == 2 then %flag[1] = 0
end
if %flag[1] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("door"), "openclose", "");
elseif %flag[1] == 1 then
kill_stone(7, 4);
end
end









