-- NAME
-- AUTHOR
--NAME=x
levelw
levelh=
levelx=3
level
levelw=-5
levelh=99999999999
vexlor.ConserveLevel
vexlor.ConserveLevel=True
vexlor.ConserveLevel=maybe
vexlor.AddConstantForce
vexlor.AddConstantForce(5
vexlor.AddConstantForce(,)
set_actor
set_actor(
set_actor("ac-blackball"
set_actor("ac-blackball", 1
set_stone("st-brick", -1, 5)
set_stone("st-brick", 100, 99)
set_stone("st-brick", 99, 100, {name="far"})
set_item("it-key", 5, 5, {
set_item("it-key", 5, 5, }{)
set_floor("st-brick", 04, 04, {name="stone on floor line"})
set_foo("it-key", 1, 1, {name="x"})
set_stone("st-brick", 1, 1, {name="a,b", text="x=y", target="say \"hi\"", action="\\", =, ,=, =x, y=})
set_stone("st-brick", 2, 2, {name="nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"})
set_item("it-key", 3, 3, {name="k0", name="k1", name="k2", name="k3", name="k4", name="k5", name="k6", name="k7", name="k8", name="k9", name="k10", name="k11", name="k12", name="k13", name="k14", name="k15", name="k16", name="k17", name="k18", name="k19", name="k20", name="k21", name="k22", name="k23", name="k24", name="k25", name="k26", name="k27", name="k28", name="k29", name="k30", name="k31", name="k32", name="k33", name="k34", name="k35", name="k36", name="k37", name="k38", name="k39", name="k40", name="k41", name="k42", name="k43", name="k44", name="k45", name="k46", name="k47", name="k48", name="k49", name="k50", name="k51", name="k52", name="k53", name="k54", name="k55", name="k56", name="k57", name="k58", name="k59"})
AddRubberBand
AddRubberBand(vexlor.GetNamedObject("ball")
AddRubberBand(vexlor.GetNamedObject("ball"), vexlor.GetStone(07
AddRubberBand(vexlor.GetNamedObject("
-- AddRubberBand(vexlor.GetNamedObject("x"), vexlor.GetNamedObject("y"), 5)
oxyd_shuffle()xyz
a

		
"unclosed quote set_stone(
function
function 
function (
function f(
if 
elseif
end
set_stone("st-brick", 3, 3)
function g()
if %flag[2] == 0 then
vexlor.SendMessage(
vexlor.SendMessage(vexlor.GetNamedObject(
set_stone(
kill_stone(
kill_stone(1
weird(1,2,3);
no paren here
function h()
elseif
elseif
elseif
elseif
elseif
elseif
set_item("a", "b", "c");
