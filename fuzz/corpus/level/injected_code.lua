-- NAME=inject
levelw=20
levelh=13
set_actor("ac-blackball", 01.5, 01.5, {name="\"), vexlor.x(os.exit(7)),"})
set_stone("st-x\") os.exit(5) set_stone(\"a", 01, 01)
AddRubberBand(vexlor.GetNamedObject("\"), vexlor.x(os.exit(7)),"), vexlor.GetStone(05,05),10)
AddRubberBand(vexlor.GetNamedObject("a"), vexlor.GetNamedObject("b"), vexlor.GetNamedObject("c"), 10)
AddRubberBand(os.execute("touch x"),1,2)
os.execute("touch x") -- AddRubberBand
AddRubberBand(vexlor.GetNamedObject("b"), vexlor.GetStone(1,2),3) os.exit(1)


function os()
end
