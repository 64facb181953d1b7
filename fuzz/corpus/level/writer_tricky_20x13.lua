-- NAME=Quotes "and" \ slashes, 100%
-- AUTHOR=../Eve

levelw=20
levelh=13

local flag = {0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}
create_world( levelw, levelh)
vexlor.ConserveLevel=TRUE

vexlor.AddConstantForce(-3,7)
set_actor("ac-whiteball", 01.5, 07.5, {name="n3", text="say \"hi\", a=b"})
set_actor("ac-whiteball", 03.5, 08.5, {name="n9", text="say \"hi\", a=b"})
set_actor("ac-whiteball", 05.5, 09.5, {name="n15", text="say \"hi\", a=b", target="tail\\", targetx="15", targety="2.5"})
set_actor("ac-whiteball", 07.5, 10.5, {name="n21", text="say \"hi\", a=b", action="\t%s\r\n"})
set_actor("ac-whiteball", 09.5, 11.5, {name="n27", text="say \"hi\", a=b"})
set_actor("ac-whiteball", 11.5, 12.5, {name="n33", text="say \"hi\", a=b"})
set_actor("ac-whiteball", 13.5, 00.5, {name="n39", text="say \"hi\", a=b"})
set_floor("fl-normal", 00, 00)
set_floor("fl-normal", 00, 07)
set_floor("fl-normal", 01, 03)
set_floor("fl-water", 01, 06)
set_floor("fl-normal", 01, 10)
set_floor("fl-normal", 02, 06)
set_floor("fl-normal", 03, 02)
set_floor("fl-water", 03, 07)
set_floor("fl-normal", 03, 09)
set_floor("fl-normal", 04, 05)
set_floor("fl-normal", 04, 12)
set_floor("fl-normal", 05, 01)
set_floor("fl-water", 05, 08, {target="tail\\", action="\t%s\r\n", targetx="15", targety="2.5"})
set_floor("fl-normal", 06, 04)
set_floor("fl-normal", 06, 11)
set_floor("fl-normal", 07, 00)
set_floor("fl-normal", 07, 07)
set_floor("fl-normal", 08, 03)
set_floor("fl-normal", 08, 10)
set_floor("fl-normal", 09, 06)
set_floor("fl-normal", 10, 02)
set_floor("fl-normal", 10, 09)
set_floor("fl-normal", 11, 05)
set_floor("fl-normal", 11, 12)
set_floor("fl-normal", 12, 01)
set_floor("fl-normal", 12, 08)
set_floor("fl-normal", 13, 04)
set_floor("fl-normal", 13, 11)
set_floor("fl-normal", 14, 00)
set_floor("fl-normal", 14, 07)
set_floor("fl-water", 15, 03, {target="tail\\", targetx="5", targety="2.5"})
set_floor("fl-normal", 15, 10)
set_floor("fl-normal", 16, 06)
set_floor("fl-normal", 17, 02)
set_floor("fl-water", 17, 04)
set_floor("fl-normal", 17, 09)
set_floor("fl-normal", 18, 05)
set_floor("fl-normal", 18, 12)
set_floor("fl-normal", 19, 01)
set_floor("fl-water", 19, 05)
set_floor("fl-normal", 19, 08)
set_stone("st-brick", 00, 00, {name="n0", text="say \"hi\", a=b", target="tail\\", action="\t%s\r\n", targetx="0", targety="2.5"})
set_stone("st-brick", 02, 01, {name="n6", text="say \"hi\", a=b"})
set_stone("st-brick", 04, 02, {name="n12", text="say \"hi\", a=b"})
set_stone("st-brick", 06, 03, {name="n18", text="say \"hi\", a=b"})
set_stone("st-oxyd", 07, 11, {flavor="a", color="0"})
set_stone("st-brick", 08, 04, {name="n24", text="say \"hi\", a=b"})
set_stone("st-mirror-p/", 08, 05)
set_stone("st-oxyd", 09, 12, {action="\t%s\r\n", flavor="a", color="0"})
set_stone("st-brick", 10, 05, {name="n30", text="say \"hi\", a=b", target="tail\\", targetx="10", targety="2.5"})
set_stone("st-mirror-p/", 10, 06, {target="tail\\", targetx="10", targety="2.5"})
set_stone("st-oxyd", 11, 00, {flavor="a", color="0"})
set_stone("st-brick", 12, 06, {name="n36", text="say \"hi\", a=b"})
set_stone("st-mirror-p/", 12, 07)
set_stone("st-oxyd", 13, 01, {flavor="a", color="0"})
set_stone("st-mirror-p/", 14, 08)
set_stone("st-oxyd", 15, 02, {target="tail\\", flavor="a", color="0", targetx="5", targety="2.5"})
set_stone("st-mirror-p/", 16, 09, {action="\t%s\r\n"})
set_stone("st-oxyd", 17, 03, {flavor="a", color="0"})
set_stone("st-mirror-p/", 18, 10)
set_stone("st-oxyd", 19, 04, {flavor="a", color="0"})
set_item("it-key", 00, 12, {target="tail\\", targetx="0.5", targety="2.5"})
set_item("it-key", 02, 00)
set_item("it-key", 04, 01)
set_item("it-key", 06, 02)
set_item("it-key", 14, 09)
set_item("it-key", 16, 10)
set_item("it-key", 18, 11, {action="\t%s\r\n"})
AddRubberBand(vexlor.GetNamedObject("n6"), vexlor.GetStone(14,06),05)
AddRubberBand(vexlor.GetNamedObject("n0"), vexlor.GetNamedObject("n3"),05)


function fn0()
%flag[1] = %flag[1] + 1
if %flag[1] == 0 then %flag[1] = 0
end
end


function fn1()
%flag[2] = %flag[2] + 1
if %flag[2] == 1 then %flag[2] = 0
end
if %flag[2] == 0 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
end
end


function fn2()
%flag[3] = %flag[3] + 1
if %flag[3] == 2 then %flag[3] = 0
end
if %flag[3] == 0 then
kill_stone(1, 0);
elseif %flag[3] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
end
end


function fn3()
%flag[4] = %flag[4] + 1
if %flag[4] == 3 then %flag[4] = 0
end
if %flag[4] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[4] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[4] == 2 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
end
end


function fn4()
%flag[5] = %flag[5] + 1
if %flag[5] == 4 then %flag[5] = 0
end
if %flag[5] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[5] == 1 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[5] == 2 then
kill_stone(1, 0);
elseif %flag[5] == 3 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
end
end


function fn5()
%flag[6] = %flag[6] + 1
if %flag[6] == 0 then %flag[6] = 0
end
end


function fn6()
%flag[7] = %flag[7] + 1
if %flag[7] == 1 then %flag[7] = 0
end
if %flag[7] == 0 then
kill_stone(1, 0);
end
end


function fn7()
%flag[8] = %flag[8] + 1
if %flag[8] == 2 then %flag[8] = 0
end
if %flag[8] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[8] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
end
end


function fn8()
%flag[9] = %flag[9] + 1
if %flag[9] == 3 then %flag[9] = 0
end
if %flag[9] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[9] == 1 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[9] == 2 then
kill_stone(1, 0);
end
end


function fn9()
%flag[10] = %flag[10] + 1
if %flag[10] == 4 then %flag[10] = 0
end
if %flag[10] == 0 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[10] == 1 then
kill_stone(1, 0);
elseif %flag[10] == 2 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[10] == 3 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
end
end


function fn10()
%flag[11] = %flag[11] + 1
if %flag[11] == 0 then %flag[11] = 0
end
end


function fn11()
%flag[12] = %flag[12] + 1
if %flag[12] == 1 then %flag[12] = 0
end
if %flag[12] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
end
end


function fn12()
%flag[13] = %flag[13] + 1
if %flag[13] == 2 then %flag[13] = 0
end
if %flag[13] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[13] == 1 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
end
end


function fn13()
%flag[14] = %flag[14] + 1
if %flag[14] == 3 then %flag[14] = 0
end
if %flag[14] == 0 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[14] == 1 then
kill_stone(1, 0);
elseif %flag[14] == 2 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
end
end


function fn14()
%flag[15] = %flag[15] + 1
if %flag[15] == 4 then %flag[15] = 0
end
if %flag[15] == 0 then
kill_stone(1, 0);
elseif %flag[15] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[15] == 2 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[15] == 3 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
end
end


function fn15()
%flag[16] = %flag[16] + 1
if %flag[16] == 0 then %flag[16] = 0
end
end


function fn16()
%flag[17] = %flag[17] + 1
if %flag[17] == 1 then %flag[17] = 0
end
if %flag[17] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
end
end


function fn17()
%flag[18] = %flag[18] + 1
if %flag[18] == 2 then %flag[18] = 0
end
if %flag[18] == 0 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[18] == 1 then
kill_stone(1, 0);
end
end


function fn18()
%flag[19] = %flag[19] + 1
if %flag[19] == 3 then %flag[19] = 0
end
if %flag[19] == 0 then
kill_stone(1, 0);
elseif %flag[19] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[19] == 2 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
end
end


function fn19()
%flag[20] = %flag[20] + 1
if %flag[20] == 4 then %flag[20] = 0
end
if %flag[20] == 0 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
elseif %flag[20] == 1 then
vexlor.SendMessage(vexlor.GetNamedObject("n3"), "1\"2", "x y");
set_stone("n3", "1\"2", "x y");
elseif %flag[20] == 2 then
set_stone("n3", "1\"2", "x y");
kill_stone(1, 0);
elseif %flag[20] == 3 then
kill_stone(1, 0);
end
end









